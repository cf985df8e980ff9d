#pragma once

#include "engine/ui/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/selectable.h"

namespace engine {

// A clickable control. onClick's listeners bound on a template are copied with it (see Event);
// a click runs them all, persistent ones first, even when one of them hides the button.
class Button : public Selectable, public PointerHandler {
 public:
  Event<>& onClick() { return onClick_; }

  // A click as the pointer would make it: the listeners run when the button is interactable,
  // enabled and on an active object. Returns whether they ran.
  bool Click();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void RemapReferences(const ReferenceMap& map) override { onClick_.RemapReferences(map); }

 private:
  Event<> onClick_;
};

}  // namespace engine

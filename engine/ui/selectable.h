#pragma once

#include "engine/core/component.h"

namespace engine {

// A UI control that can be switched to non-interactable (it then ignores input).
class Selectable : public Component {
 public:
  bool interactable() const { return interactable_; }
  void set_interactable(bool value) { interactable_ = value; }
  // Interactable, enabled and on an active object.
  bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

 private:
  bool interactable_ = true;
};

}  // namespace engine

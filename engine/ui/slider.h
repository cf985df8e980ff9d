#pragma once

#include "engine/core/ref.h"
#include "engine/ui/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

// A left-to-right slider with a value in 0..1. Setting the value moves the fill's right edge
// and the handle's anchors to that fraction of the slider, and calls onValueChanged when the value
// changed. A pointer pressed or dragged on an interactable slider sets the value from its x.
class Slider : public Selectable, public PointerHandler {
 public:
  float value() const { return value_; }
  // Clamped to 0..1 (not-a-number is 0).
  void set_value(float value);
  void SetValueWithoutNotify(float value);
  Event<float>& onValueChanged() { return onValueChanged_; }

  const Ref<RectTransform>& fillRect() const { return fillRect_; }
  void set_fillRect(Ref<RectTransform> rect);
  const Ref<RectTransform>& handleRect() const { return handleRect_; }
  void set_handleRect(Ref<RectTransform> rect);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void RemapReferences(const ReferenceMap& map) override;

 private:
  bool Apply(float value);
  void UpdateVisuals();
  void SetFromPointer(const PointerEvent& event);

  float value_ = 0.0f;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  Event<float> onValueChanged_;
};

}  // namespace engine

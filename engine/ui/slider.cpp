/*
 * Keeps a clamped value and mirrors it in the anchors of an optional fill and handle. Setters and
 * pointer input both end in Apply, which stores the value and moves the visuals before listeners
 * are told.
 */
#include "engine/ui/slider.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/unit_interval.h"

namespace engine {

void Slider::set_value(float value) {
  if (Apply(value)) onValueChanged_.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) { Apply(value); }

// Returns whether the stored value changed, judged after clamping: at 1, setting 1.4 clamps to 1
// and reports no change, so no event fires.
bool Slider::Apply(float value) {
  float clamped = ClampUnit(value);
  bool changed = clamped != value_;
  value_ = clamped;
  UpdateVisuals();
  return changed;
}

void Slider::set_fillRect(Ref<RectTransform> rect) {
  fillRect_ = std::move(rect);
  UpdateVisuals();
}

void Slider::set_handleRect(Ref<RectTransform> rect) {
  handleRect_ = std::move(rect);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  if (fillRect_) {
    // Only the x anchors follow the value; the y anchors keep what the layout gave them.
    fillRect_->set_anchorMin({0.0f, fillRect_->anchorMin().y});
    fillRect_->set_anchorMax({value_, fillRect_->anchorMax().y});
  }
  if (handleRect_) {
    handleRect_->set_anchorMin({value_, handleRect_->anchorMin().y});
    handleRect_->set_anchorMax({value_, handleRect_->anchorMax().y});
  }
}

void Slider::OnPointerDown(const PointerEvent& event) { SetFromPointer(event); }
void Slider::OnDrag(const PointerEvent& event) { SetFromPointer(event); }

void Slider::SetFromPointer(const PointerEvent& event) {
  auto* rect = dynamic_cast<RectTransform*>(&transform());
  if (!IsInteractable() || rect == nullptr) return;
  Rect area = rect->rect();
  // A zero width would divide by zero below.
  if (area.width <= 0.0f) return;
  glm::vec3 local = rect->InverseTransformPoint(glm::vec3(event.position, 0.0f));
  // With area.x -100 and width 200, a local x of 50 gives (50 + 100) / 200 = 0.75; a drag past
  // either end is clamped by set_value.
  set_value((local.x - area.x) / area.width);
}

void Slider::RemapReferences(const ReferenceMap& map) {
  map.Remap(fillRect_);
  map.Remap(handleRect_);
  onValueChanged_.RemapReferences(map);
}

}  // namespace engine

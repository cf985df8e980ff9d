/*
 * Follows one pointer from press to release and collects its movement in motion_, which value()
 * scales by the sensitivity.
 */
#include "engine/ui/touch_pad.h"

#include <string>

#include "engine/core/errors.h"

namespace engine {

TouchPad::TouchPad(const TouchPad& other)
    : Component(other), PointerHandler(other), sensitivity_(other.sensitivity_) {}

glm::vec2 TouchPad::value() const { return motion_.Value() * sensitivity_; }

float TouchPad::Axis(std::string_view name) const {
  if (name == "X") return value().x;
  if (name == "Y") return value().y;
  throw KeyNotFoundError("touch pad has no axis '" + std::string(name) + "'");
}

void TouchPad::OnPointerDown(const PointerEvent& event) {
  if (isTouched() || !isActiveAndEnabled()) return;
  pointerId_ = event.pointerId;
  lastPosition_ = event.position;
}

void TouchPad::OnDrag(const PointerEvent& event) {
  // An empty pointerId_ equals no id, so drags without an accepted press are ignored too.
  if (pointerId_ != event.pointerId) return;
  // Several drags add up: 100 to 112 to 120 gives 12 + 8 = 20 pixels, or 2 at sensitivity 0.1.
  motion_.Add(event.position - lastPosition_);
  lastPosition_ = event.position;
}

void TouchPad::OnPointerUp(const PointerEvent& event) {
  // motion_ stays, so movement made just before the release can still be read.
  if (pointerId_ == event.pointerId) pointerId_.reset();
}

void TouchPad::OnDisable() {
  pointerId_.reset();
  motion_.Clear();
}

}  // namespace engine

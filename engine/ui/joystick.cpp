/*
 * Follows one pointer from press to release and turns its offset into a direction. Press, drag and
 * release all go through SetDirection, which is what notifies the listeners.
 */
#include "engine/ui/joystick.h"

namespace engine {

Joystick::Joystick(const Joystick& other)
    : Component(other),
      PointerHandler(other),
      handleRange_(other.handleRange_),
      deadZone_(other.deadZone_),
      onDirectionChanged_(other.onDirectionChanged_) {}

void Joystick::OnPointerDown(const PointerEvent& event) {
  if (isHeld() || !isActiveAndEnabled()) return;
  pointerId_ = event.pointerId;
  center_ = event.position;
  SetDirection(glm::vec2(0.0f));
}

void Joystick::OnDrag(const PointerEvent& event) {
  if (pointerId_ != event.pointerId) return;
  glm::vec2 deflection = handleRange_ > 0.0f ? (event.position - center_) / handleRange_ : glm::vec2(0.0f);
  float length = glm::length(deflection);
  // With a range of 100, an offset of (300, 400) gives (3, 4), length 5, and is cut to (0.6, 0.8).
  if (length > 1.0f) deflection /= length;
  if (length < deadZone_) deflection = glm::vec2(0.0f);
  SetDirection(deflection);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
  if (pointerId_ == event.pointerId) Release();
}

void Joystick::Release() {
  pointerId_.reset();
  SetDirection(glm::vec2(0.0f));
}

void Joystick::SetDirection(glm::vec2 direction) {
  // Listeners hear only real changes, and direction() already returns the new value when they run.
  if (direction == direction_) return;
  direction_ = direction;
  onDirectionChanged_.Invoke(direction_);
}

}  // namespace engine

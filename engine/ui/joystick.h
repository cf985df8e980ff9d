#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/ui/event.h"
#include "engine/ui/pointer.h"

namespace engine {

// A floating virtual stick: its object's rectangle is the touch area; a press sets the stick's
// centre where the finger lands, and dragging deflects it. direction() is the offset from the
// centre over handleRange, at most length 1, zero inside the dead zone and while not held. Only
// the first pointer is followed. Hiding or disabling the stick releases it.
class Joystick : public Component, public PointerHandler {
 public:
  Joystick() = default;
  // A copy is not held.
  Joystick(const Joystick& other);

  // Canvas units from the centre to full deflection.
  float handleRange() const { return handleRange_; }
  void set_handleRange(float range) { handleRange_ = range; }
  // Deflections shorter than this fraction read as zero.
  float deadZone() const { return deadZone_; }
  void set_deadZone(float fraction) { deadZone_ = fraction; }

  glm::vec2 direction() const { return direction_; }
  float horizontal() const { return direction_.x; }
  float vertical() const { return direction_.y; }
  bool isHeld() const { return pointerId_.has_value(); }
  // Where the floating stick sits while held (screen pixels).
  glm::vec2 center() const { return center_; }

  // After every change of direction().
  Event<glm::vec2>& onDirectionChanged() { return onDirectionChanged_; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnDisable() override { Release(); }
  void RemapReferences(const ReferenceMap& map) override { onDirectionChanged_.RemapReferences(map); }

 private:
  void SetDirection(glm::vec2 direction);
  void Release();

  float handleRange_ = 100.0f;
  float deadZone_ = 0.0f;
  std::optional<int> pointerId_;
  glm::vec2 center_{0.0f};
  glm::vec2 direction_{0.0f};
  Event<glm::vec2> onDirectionChanged_;
};

}  // namespace engine

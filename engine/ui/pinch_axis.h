#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/frame_delta.h"
#include "engine/ui/pointer.h"

namespace engine {

// A pinch gesture as one axis: while two pointers are down, the change of their distance over
// the last frame (see FrameDelta) times sensitivity, positive as they spread; 0 when fewer than
// two pointers are down. It observes pointers beside the control they are routed to (a touch pad
// under the same fingers keeps working). The first two pointers count.
class PinchAxis : public Component, public PointerHandler {
 public:
  PinchAxis() = default;
  // A copy holds no pointers.
  PinchAxis(const PinchAxis& other);

  // Axis units per pixel of distance change.
  float sensitivity() const { return sensitivity_; }
  void set_sensitivity(float sensitivity) { sensitivity_ = sensitivity; }

  float value() const;
  bool isPinching() const { return pointers_.size() == 2; }
  // A mouse wheel's step read as a pinch whose fingers spread by `pixels` this frame (negative:
  // closed), so a desktop zooms as a phone does.
  void AddSpread(float pixels);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  bool observesAllPointers() const override { return true; }

 protected:
  void OnDisable() override;

 private:
  float Distance() const;

  float sensitivity_ = 0.01f;
  std::vector<PointerEvent> pointers_;
  FrameDelta distanceChange_;
};

}  // namespace engine

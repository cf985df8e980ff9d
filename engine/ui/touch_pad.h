#pragma once

#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/frame_delta.h"
#include "engine/ui/pointer.h"

namespace engine {

// A drag area with an x and a y axis: the pointer's motion of the last frame (see FrameDelta)
// times sensitivity, 0 when nothing moved. Only the first pointer is followed.
class TouchPad : public Component, public PointerHandler {
 public:
  TouchPad() = default;
  // A copy is not touched.
  TouchPad(const TouchPad& other);

  // Axis units per pixel of motion.
  float sensitivity() const { return sensitivity_; }
  void set_sensitivity(float sensitivity) { sensitivity_ = sensitivity; }

  glm::vec2 value() const;
  // "X" or "Y"; another name throws KeyNotFoundError.
  float Axis(std::string_view name) const;
  bool isTouched() const { return pointerId_.has_value(); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnDisable() override;

 private:
  float sensitivity_ = 0.1f;
  std::optional<int> pointerId_;
  glm::vec2 lastPosition_{0.0f};
  FrameDelta motion_;
};

}  // namespace engine

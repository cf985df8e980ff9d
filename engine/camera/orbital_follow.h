#pragma once

#include <glm/glm.hpp>

#include "engine/camera/camera_body.h"
#include "engine/core/component.h"

namespace engine {

// Keeps the camera at the follow target's position plus a world-space offset, turned about the
// world up axis by orbitYaw degrees. With damping, the camera closes the remaining distance
// exponentially: after `damping` seconds about 63% of it (time-step independent and
// deterministic); damping 0 follows exactly.
class OrbitalFollow : public Component, public CameraBody {
 public:
  glm::vec3 followOffset() const { return followOffset_; }
  void set_followOffset(const glm::vec3& offset) { followOffset_ = offset; }
  float orbitYaw() const { return orbitYaw_; }
  void set_orbitYaw(float degrees) { orbitYaw_ = degrees; }
  float damping() const { return damping_; }
  void set_damping(float seconds) { damping_ = seconds; }

  // The exact place for a follow target at `followPosition`.
  glm::vec3 DesiredPosition(const glm::vec3& followPosition) const;

  glm::vec3 Place(const glm::vec3& current, const Transform& follow, float deltaTime, bool snap) const override;

 private:
  glm::vec3 followOffset_{0.0f, 2.0f, -6.0f};
  float orbitYaw_ = 0.0f;
  float damping_ = 0.0f;
};

}  // namespace engine

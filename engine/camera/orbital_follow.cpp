#include "engine/camera/orbital_follow.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine {

glm::vec3 OrbitalFollow::DesiredPosition(const glm::vec3& followPosition) const {
  glm::vec3 offset = orbitYaw_ == 0.0f ? followOffset_ : math::Euler(0.0f, orbitYaw_, 0.0f) * followOffset_;
  return followPosition + offset;
}

glm::vec3 OrbitalFollow::Place(const glm::vec3& current, const Transform& follow, float deltaTime, bool snap) const {
  glm::vec3 desired = DesiredPosition(follow.position());
  if (snap || damping_ <= 0.0f) return desired;
  float kept = std::exp(-deltaTime / damping_);
  return desired + (current - desired) * kept;
}

}  // namespace engine

/*
 * Quaternion helpers for facing a heading and for turning by a limited angle.
 */
#include "engine/navigation/steering_math.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::quat YawTowards(const glm::vec3& heading) {
  return glm::angleAxis(std::atan2(heading.x, heading.z), glm::vec3(0.0f, 1.0f, 0.0f));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  // q and -q are the same rotation, hence abs; min keeps rounding from taking acos out of its
  // domain.
  const float cosHalf = std::min(1.0f, std::abs(glm::dot(from, to)));
  const float degrees = glm::degrees(2.0f * std::acos(cosHalf));
  if (degrees <= maxDegrees || degrees <= 0.0f) return to;
  return glm::slerp(from, to, maxDegrees / degrees);
}

}  // namespace engine

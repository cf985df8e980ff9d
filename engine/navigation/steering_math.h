#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Below this horizontal speed an agent keeps its facing.
inline constexpr float kTurnMinSpeed = 0.05f;

// The upright rotation whose forward (+z) points along `heading` seen from above.
glm::quat YawTowards(const glm::vec3& heading);
// `from` turned towards `to` by at most maxDegrees.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);

}  // namespace engine

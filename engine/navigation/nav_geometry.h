#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// What a box contributes to a navigation mesh: its upward faces as floor, or its whole
// footprint as a blocked area.
enum class NavBoxRole { Walkable, Obstacle };

// An oriented box in world space, the input of the mesh builder.
struct NavBox {
  glm::vec3 center{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 halfExtents{0.5f};
  NavBoxRole role = NavBoxRole::Walkable;
};

using NavGeometry = std::vector<NavBox>;

}  // namespace engine

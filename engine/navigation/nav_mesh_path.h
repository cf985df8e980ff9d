#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Complete: the path ends at the requested point (or its nearest point on the mesh).
// Partial: that point cannot be reached; the path ends as close to it as the mesh allows.
// Invalid: no path (no mesh, or the start is not on it).
enum class NavMeshPathStatus { Complete, Partial, Invalid };

struct NavMeshPath {
  NavMeshPathStatus status = NavMeshPathStatus::Invalid;
  std::vector<glm::vec3> corners;  // start, turning points, end

  float Length() const;
};

// A point found on the mesh.
struct NavMeshHit {
  glm::vec3 position{0.0f};
  float distance = 0.0f;  // from the queried point
};

}  // namespace engine

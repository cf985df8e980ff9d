#pragma once

#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/nav_mesh_path.h"

namespace engine {

// Queries on the navigation mesh in use in the current runtime. Without a mesh, nothing is
// found and every path is invalid.
class NavMesh {
 public:
  static std::shared_ptr<NavMeshData> current();
  // The mesh point nearest `point`, if one lies within maxDistance of it.
  static std::optional<NavMeshHit> SamplePosition(const glm::vec3& point, float maxDistance);
  static NavMeshPath CalculatePath(const glm::vec3& from, const glm::vec3& to);
};

}  // namespace engine

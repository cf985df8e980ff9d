#pragma once

#include <memory>
#include <optional>
#include <span>

#include <glm/glm.hpp>

#include "engine/core/geometry.h"
#include "engine/navigation/nav_build_settings.h"
#include "engine/navigation/nav_mesh_path.h"

namespace engine {

namespace navigation_detail {
class DetourMesh;
}

// A built navigation mesh and the queries on it. Owned through shared_ptr: the crowd that
// moves agents on it keeps it alive.
class NavMeshData {
 public:
  // The mesh of a copy of a Detour tile (BuildNavMeshTile's); null when the tile's parts and
  // indices do not hold together or Detour rejects it.
  static std::shared_ptr<NavMeshData> FromTile(std::span<const unsigned char> tile,
                                               const NavMeshBuildSettings& settings);
  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  // The mesh point nearest `point`, if one lies within maxDistance of it.
  std::optional<NavMeshHit> SamplePosition(const glm::vec3& point, float maxDistance) const;
  // Path from the mesh point near `from` (within the placement reach) to the reachable point
  // nearest `to`.
  NavMeshPath CalculatePath(const glm::vec3& from, const glm::vec3& to) const;

  const NavMeshBuildSettings& settings() const { return settings_; }
  Bounds bounds() const { return bounds_; }
  int polygonCount() const;
  // How far from the mesh an agent may stand and still be placed on it (half extents).
  glm::vec3 placementReach() const;

  // The mesh itself, for the agents' building blocks.
  navigation_detail::DetourMesh& detour() const { return *detour_; }

 private:
  NavMeshData(std::unique_ptr<navigation_detail::DetourMesh> detour, const NavMeshBuildSettings& settings);

  std::unique_ptr<navigation_detail::DetourMesh> detour_;
  NavMeshBuildSettings settings_;
  Bounds bounds_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/glm.hpp>

#include "engine/core/geometry.h"
#include "engine/navigation/nav_build_settings.h"
#include "engine/navigation/nav_mesh_path.h"

namespace engine {

// A point on the mesh and the polygon holding it.
struct NavLocation {
  dtPolyRef polygon = 0;
  glm::vec3 position{0.0f};
};

// A polygon corridor from a start to the reachable point nearest a target.
struct NavCorridor {
  std::vector<dtPolyRef> polygons;
  glm::vec3 end{0.0f};
  bool partial = false;
};

// A built navigation mesh and the queries on it. Owned through shared_ptr: the crowd that
// moves agents on it keeps it alive.
class NavMeshData {
 public:
  // Takes ownership of Detour tile data (from dtCreateNavMeshData); null when Detour rejects it.
  static std::shared_ptr<NavMeshData> FromDetourData(unsigned char* data, int size,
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

  // --- Building blocks for the agents.
  // How far from the mesh an agent may stand and still be placed on it (half extents).
  glm::vec3 placementReach() const;
  std::optional<NavLocation> FindNearest(const glm::vec3& point, const glm::vec3& halfExtents) const;
  // Nearest mesh point at any distance.
  std::optional<NavLocation> FindNearestAnywhere(const glm::vec3& point) const;
  std::optional<NavCorridor> FindCorridor(const NavLocation& start, const NavLocation& target) const;
  // Corner points along a corridor, from start to end.
  std::vector<glm::vec3> Corners(const glm::vec3& start, const glm::vec3& end, const dtPolyRef* polygons,
                                 int count) const;

  dtNavMesh& detourMesh() const { return *mesh_; }
  dtNavMeshQuery& detourQuery() const { return *query_; }
  const dtQueryFilter& filter() const { return filter_; }

  // Longest corridor a path may have, in polygons.
  static constexpr int kMaxCorridor = 256;

 private:
  NavMeshData(dtNavMesh* mesh, dtNavMeshQuery* query, const NavMeshBuildSettings& settings);

  dtNavMesh* mesh_;
  dtNavMeshQuery* query_;  // keeps search state; queries run one at a time
  dtQueryFilter filter_;
  NavMeshBuildSettings settings_;
  Bounds bounds_;
};

}  // namespace engine

#pragma once

// The Detour mesh behind NavMeshData and the queries the agents are built from. Internal to
// engine/navigation.

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/glm.hpp>

#include "engine/core/geometry.h"

namespace engine {
class NavMeshData;
}

namespace engine::navigation_detail {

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

class DetourMesh {
 public:
  // The mesh of a copy of Detour tile data (as dtCreateNavMeshData made it); null when the tile
  // is not sound (TileIsSound) or Detour rejects it.
  static std::unique_ptr<DetourMesh> FromTile(std::span<const unsigned char> tile);
  ~DetourMesh();
  DetourMesh(const DetourMesh&) = delete;
  DetourMesh& operator=(const DetourMesh&) = delete;

  // The box around the mesh's one tile.
  Bounds TileBounds() const;
  int polygonCount() const;

  std::optional<NavLocation> FindNearest(const glm::vec3& point, const glm::vec3& halfExtents) const;
  std::optional<NavCorridor> FindCorridor(const NavLocation& start, const NavLocation& target) const;
  // Corner points along a corridor, from start to end, in place of what `corners` held.
  void Corners(const glm::vec3& start, const glm::vec3& end, const dtPolyRef* polygons, int count,
               std::vector<glm::vec3>& corners) const;

  dtNavMesh& mesh() const { return *mesh_; }
  dtNavMeshQuery& query() const { return *query_; }
  const dtQueryFilter& filter() const { return filter_; }

  // Longest corridor a path may have, in polygons.
  static constexpr int kMaxCorridor = 256;

 private:
  DetourMesh(dtNavMesh* mesh, dtNavMeshQuery* query) : mesh_(mesh), query_(query) {}

  dtNavMesh* mesh_;
  dtNavMeshQuery* query_;  // keeps search state; queries run one at a time
  dtQueryFilter filter_;
};

// The mesh point nearest `point` at any distance.
std::optional<NavLocation> FindNearestAnywhere(const NavMeshData& mesh, const glm::vec3& point);

}  // namespace engine::navigation_detail

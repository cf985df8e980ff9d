/*
 * Answers point and path queries on a loaded Detour tile through a DetourMesh that it alone owns.
 * FromTile creates the object only once the tile has loaded, so the queries use detour_ without
 * testing it. A path query first finds mesh locations for both ends, then a corridor of polygons
 * between them, then the corners within that corridor.
 */
#include "engine/navigation/nav_mesh_data.h"

#include <algorithm>

#include "engine/navigation/detail/detour_mesh.h"

namespace engine {

using navigation_detail::DetourMesh;

std::shared_ptr<NavMeshData> NavMeshData::FromTile(std::span<const unsigned char> tile,
                                                   const NavMeshBuildSettings& settings) {
  auto detour = DetourMesh::FromTile(tile);
  if (!detour) return nullptr;
  // The constructor is private, which rules out make_shared.
  return std::shared_ptr<NavMeshData>(new NavMeshData(std::move(detour), settings));
}

// detour_ is declared before bounds_ and so initialised first; bounds_ reads the member because
// the parameter has been moved from.
NavMeshData::NavMeshData(std::unique_ptr<DetourMesh> detour, const NavMeshBuildSettings& settings)
    : detour_(std::move(detour)), settings_(settings), bounds_(detour_->TileBounds()) {}

// Defined here because the unique_ptr needs the complete DetourMesh to delete it.
NavMeshData::~NavMeshData() = default;

int NavMeshData::polygonCount() const { return detour_->polygonCount(); }

glm::vec3 NavMeshData::placementReach() const {
  // A radius of 0.5 gives 2 to each side; below 0.25 the minimum of 1 applies.
  float across = std::max(1.0f, 4.0f * settings_.agentRadius);
  return {across, settings_.agentHeight, across};
}

std::optional<NavMeshHit> NavMeshData::SamplePosition(const glm::vec3& point, float maxDistance) const {
  // Written as a negation so that NaN is turned away along with negative distances.
  if (!(maxDistance >= 0.0f)) return std::nullopt;
  auto found = detour_->FindNearest(point, glm::vec3(maxDistance));
  if (!found) return std::nullopt;
  float distance = glm::distance(found->position, point);
  // The search covers a box, whose corners lie beyond maxDistance: with 1, a point offset by 0.8
  // in both x and z is in the box but about 1.13 away.
  if (distance > maxDistance) return std::nullopt;
  return NavMeshHit{found->position, distance};
}

NavMeshPath NavMeshData::CalculatePath(const glm::vec3& from, const glm::vec3& to) const {
  NavMeshPath path;
  auto start = detour_->FindNearest(from, placementReach());
  auto target = start ? navigation_detail::FindNearestAnywhere(*this, to) : std::nullopt;
  if (!target) return path;
  auto corridor = detour_->FindCorridor(*start, *target);
  if (!corridor) return path;
  detour_->Corners(start->position, corridor->end, corridor->polygons.data(),
                   static_cast<int>(corridor->polygons.size()), path.corners);
  path.status = corridor->partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
  return path;
}

}  // namespace engine

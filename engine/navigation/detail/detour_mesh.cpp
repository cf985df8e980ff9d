/*
 * Builds a Detour mesh and its query object from tile bytes and answers nearest-point, corridor
 * and corner queries on them. A path is made in steps: FindNearest turns points into locations,
 * FindCorridor joins two locations by polygons, and Corners pulls that corridor into points. All
 * queries share one query object and one filter.
 */
#include "engine/navigation/detail/detour_mesh.h"

#include <cstring>

#include <DetourAlloc.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/detail/tile_check.h"
#include "engine/navigation/nav_mesh_data.h"

namespace engine::navigation_detail {

namespace {
constexpr int kMaxSearchNodes = 2048;
constexpr int kMaxCorners = 128;
}  // namespace

std::unique_ptr<DetourMesh> DetourMesh::FromTile(std::span<const unsigned char> tile) {
  if (!TileIsSound(tile)) return nullptr;
  // The block has to come from dtAlloc, because DT_TILE_FREE_DATA below makes the mesh release it
  // with dtFree.
  auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
  if (data == nullptr) return nullptr;
  std::memcpy(data, tile.data(), tile.size());
  dtNavMesh* mesh = dtAllocNavMesh();
  if (mesh == nullptr || dtStatusFailed(mesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
    if (mesh != nullptr) dtFreeNavMesh(mesh);
    // The mesh owns data only once init has succeeded, so this path frees both. After that,
    // freeing the mesh frees data too, and a second dtFree would be a double free.
    dtFree(data);
    return nullptr;
  }
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  if (query == nullptr || dtStatusFailed(query->init(mesh, kMaxSearchNodes))) {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
    return nullptr;
  }
  return std::unique_ptr<DetourMesh>(new DetourMesh(mesh, query));
}

DetourMesh::~DetourMesh() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

Bounds DetourMesh::TileBounds() const {
  // The cast picks the const overload of getTile, the one Detour makes public.
  const dtMeshHeader* header = static_cast<const dtNavMesh*>(mesh_)->getTile(0)->header;
  const glm::vec3 low = glm::make_vec3(header->bmin), high = glm::make_vec3(header->bmax);
  Bounds bounds;
  bounds.center = (low + high) * 0.5f;
  bounds.extents = (high - low) * 0.5f;
  return bounds;
}

int DetourMesh::polygonCount() const { return static_cast<const dtNavMesh*>(mesh_)->getTile(0)->header->polyCount; }

std::optional<NavLocation> DetourMesh::FindNearest(const glm::vec3& point, const glm::vec3& halfExtents) const {
  NavLocation found;
  found.position = point;
  float nearest[3];
  dtStatus status = query_->findNearestPoly(glm::value_ptr(point), glm::value_ptr(halfExtents), &filter_,
                                            &found.polygon, nearest);
  // Detour reports success with polygon 0 when the box holds no polygon, so the status alone is
  // not enough.
  if (dtStatusFailed(status) || found.polygon == 0) return std::nullopt;
  found.position = glm::make_vec3(nearest);
  return found;
}

std::optional<NavCorridor> DetourMesh::FindCorridor(const NavLocation& start, const NavLocation& target) const {
  dtPolyRef polygons[kMaxCorridor];
  int count = 0;
  dtStatus status = query_->findPath(start.polygon, target.polygon, glm::value_ptr(start.position),
                                     glm::value_ptr(target.position), &filter_, polygons, &count, kMaxCorridor);
  if (dtStatusFailed(status) || count == 0) return std::nullopt;
  NavCorridor corridor;
  corridor.polygons.assign(polygons, polygons + count);
  corridor.end = target.position;
  // When the target cannot be reached, or the path outgrows kMaxCorridor, Detour still succeeds
  // with a path towards it. With target polygon 9, a path of 4, 7 is partial and one of 4, 7, 9 is
  // complete.
  corridor.partial = polygons[count - 1] != target.polygon;
  if (corridor.partial) {
    float closest[3];
    // The target lies outside the last polygon reached, so the end is drawn back to that polygon's
    // nearest point.
    if (dtStatusSucceed(query_->closestPointOnPoly(polygons[count - 1], glm::value_ptr(target.position),
                                                   closest, nullptr))) {
      corridor.end = glm::make_vec3(closest);
    }
  }
  return corridor;
}

void DetourMesh::Corners(const glm::vec3& start, const glm::vec3& end, const dtPolyRef* polygons, int count,
                         std::vector<glm::vec3>& corners) const {
  float points[kMaxCorners * 3];
  int found = 0;
  query_->findStraightPath(glm::value_ptr(start), glm::value_ptr(end), polygons, count, points, nullptr,
                           nullptr, &found, kMaxCorners);
  corners.clear();
  // One more than found leaves room for the end that may be appended below.
  corners.reserve(static_cast<std::size_t>(found) + 1);
  for (int i = 0; i < found; ++i) corners.push_back(glm::make_vec3(points + 3 * i));
  // A corridor with more turns than the buffer holds: go straight on from the last one.
  if (corners.empty() || (found == kMaxCorners && corners.back() != end)) corners.push_back(end);
}

std::optional<NavLocation> FindNearestAnywhere(const NavMeshData& mesh, const glm::vec3& point) {
  // Widen the search box until it finds a polygon, then search once more with a box that holds
  // the whole sphere through that hit, so a nearer polygon just outside the first box still wins.
  const Bounds bounds = mesh.bounds();
  // Half extents, per axis, of a box around point that holds the whole mesh. With the centre at 0,
  // extents of 10 and point at 30 this gives 30 + 10 + 1 = 41, so the box runs from -11 to 71.
  const glm::vec3 wholeMesh = glm::abs(point - bounds.center) + bounds.extents + glm::vec3(1.0f);
  glm::vec3 reach = mesh.placementReach();
  for (;;) {
    if (auto hit = mesh.detour().FindNearest(point, reach)) {
      float distance = glm::distance(hit->position, point);
      // The box already holds the sphere through the hit, so nothing nearer can lie outside it.
      // With a reach of 2 and a hit 3 away that fails, and a box of 3.001 is searched next.
      if (glm::all(glm::greaterThanEqual(reach, glm::vec3(distance)))) return hit;
      // The small margin keeps the first hit inside the box despite rounding; should the search
      // still miss, that hit is returned.
      auto exact = mesh.detour().FindNearest(point, glm::vec3(distance + 1e-3f));
      return exact ? exact : hit;
    }
    if (glm::all(glm::greaterThanEqual(reach, wholeMesh))) return std::nullopt;
    // The cap makes the loop end: a miss with the box at wholeMesh returns none above.
    reach = glm::min(reach * 4.0f, wholeMesh);
  }
}

}  // namespace engine::navigation_detail

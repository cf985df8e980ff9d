/*
 * Turns a list of boxes into the bytes of one Detour tile and, in BuildNavMesh, loads those bytes
 * into a mesh that can be queried. Data runs one way through Recast: solid voxels, compact voxels,
 * regions, contours, polygons and detail mesh, each made from earlier results. The intermediates
 * sit in unique_ptrs that call Recast's own free functions, so an early return releases whatever
 * exists by then. A stage that fails logs its name and ends the build without a result.
 */
#include "engine/navigation/nav_mesh_builder.h"

#include <algorithm>
#include <string>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/log.h"
#include "engine/navigation/detail/box_voxeliser.h"

namespace engine {

namespace {

// Recast reports its failures through its context; ours go to the engine log.
class BuildContext : public rcContext {
 public:
  // The base constructor's true turns on both logging and timing; only the logging is wanted here.
  BuildContext() : rcContext(true) { enableTimer(false); }

 protected:
  void doLog(const rcLogCategory category, const char* message, const int length) override {
    // With progress messages dropped, what is left is a warning or an error, so the two-way choice
    // below covers it.
    if (category == RC_LOG_PROGRESS) return;
    std::string text = "Navigation mesh build: " + std::string(message, static_cast<std::size_t>(length));
    category == RC_LOG_ERROR ? Log::Error(text) : Log::Warning(text);
  }
};

// The free function is a template argument, so the deleter holds no data and these pointers need
// no stored function pointer.
template <class T, void (*Free)(T*)>
struct RecastDeleter {
  void operator()(T* object) const { Free(object); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Polygon flag every walkable polygon carries (Detour's default filter wants at least one bit).
constexpr unsigned short kWalkableFlag = 1;

// Returning nullopt_t lets a failed stage log and leave in one return statement. BuildNavMesh
// calls it for the log line alone.
std::nullopt_t Fail(const char* step) {
  Log::Error(std::string("Navigation mesh build failed at ") + step + ".");
  return std::nullopt;
}

// The walkable voxels: solid boxes, headroom and obstacles applied, shrunk by the agent radius.
CompactHeightfield WalkableVoxels(BuildContext& context, const NavGeometry& boxes,
                                  const NavMeshBuildSettings& settings, const rcConfig& grid) {
  Heightfield solid(rcAllocHeightfield());
  // The order of the tests matters: a failed allocation ends the chain before *solid is used, and
  // boxes are rasterised only into a field that was created.
  if (!solid ||
      !rcCreateHeightfield(&context, *solid, grid.width, grid.height, grid.bmin, grid.bmax, grid.cs, grid.ch) ||
      !RasteriseBoxes(context, boxes, settings, grid, *solid)) {
    return nullptr;
  }
  // No ledge filter: erosion already treats a drop as an edge, and the filter would shrink the
  // floor by one voxel more than the agent radius.
  rcFilterWalkableLowHeightSpans(&context, grid.walkableHeight, *solid);
  CompactHeightfield compact(rcAllocCompactHeightfield());
  if (!compact || !rcBuildCompactHeightfield(&context, grid.walkableHeight, grid.walkableClimb, *solid, *compact)) {
    return nullptr;
  }
  // Obstacles are cut out before the erosion, so that it keeps the agent radius clear of their
  // sides too. Eroding first would let an agent's centre come right up to an obstacle.
  BlockObstacleFootprints(context, boxes, *compact);
  if (!rcErodeWalkableArea(&context, grid.walkableRadius, *compact)) return nullptr;
  return compact;
}

}  // namespace

std::optional<std::vector<unsigned char>> BuildNavMeshTile(const NavGeometry& boxes,
                                                           const NavMeshBuildSettings& settings) {
  // An empty list counts as not walkable as well, so no grid is worked out from nothing.
  const bool anyWalkable =
      std::any_of(boxes.begin(), boxes.end(), [](const NavBox& box) { return box.role == NavBoxRole::Walkable; });
  if (!anyWalkable) {
    Log::Warning("Navigation mesh build: no walkable geometry.");
    return std::nullopt;
  }
  BuildContext context;
  const rcConfig grid = GridFor(boxes, settings);
  CompactHeightfield compact = WalkableVoxels(context, boxes, settings, grid);
  if (!compact) return Fail("voxelisation");
  // Layer partitioning: far quicker than watershed, without the long thin polygons of monotone.
  if (!rcBuildLayerRegions(&context, *compact, 0, grid.minRegionArea)) return Fail("regions");
  ContourSet contours(rcAllocContourSet());
  // The flag splits long edges along walls by maxEdgeLen; edges between walkable areas are not
  // split for their length.
  if (!contours || !rcBuildContours(&context, *compact, grid.maxSimplificationError, grid.maxEdgeLen, *contours,
                                    RC_CONTOUR_TESS_WALL_EDGES)) {
    return Fail("contours");
  }
  PolyMesh polygons(rcAllocPolyMesh());
  if (!polygons || !rcBuildPolyMesh(&context, *contours, grid.maxVertsPerPoly, *polygons)) return Fail("polygons");
  PolyMeshDetail detail(rcAllocPolyMeshDetail());
  // Heights are sampled from the compact voxels, which is why they must live on past the contour
  // stage.
  if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, grid.detailSampleDist,
                                        grid.detailSampleMaxError, *detail)) {
    return Fail("the detail mesh");
  }
  // All stages can succeed and still leave no polygon, for instance when a floor is narrower than
  // twice the agent radius and erosion takes all of it. That is reported as a warning, not as a
  // failed stage.
  if (polygons->npolys == 0) {
    Log::Warning("Navigation mesh build: nothing walkable remains.");
    return std::nullopt;
  }
  // Recast lifts the detail surface one voxel above the floor it found; put it back on the floor,
  // so that agents stand on the boxes' tops.
  for (int i = 0; i < detail->nverts; ++i) detail->verts[i * 3 + 1] -= grid.ch;
  // Recast leaves the flags at zero, and Detour's default filter passes over a polygon with no
  // flag set.
  for (int i = 0; i < polygons->npolys; ++i) {
    polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
  }

  dtNavMeshCreateParams params{};
  // params only borrows these arrays. dtCreateNavMeshData copies them into the tile, so polygons
  // and detail must stay alive until it returns.
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // These three are in world units and come from the settings; the grid's values of the same names
  // count voxels.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentClimb;
  std::copy(polygons->bmin, polygons->bmin + 3, params.bmin);
  std::copy(polygons->bmax, polygons->bmax + 3, params.bmax);
  params.cs = grid.cs;
  params.ch = grid.ch;
  // The tree lets Detour find the polygons near a point without testing every polygon of the tile.
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return Fail("the Detour tile");
  // The block belongs to Detour's allocator, so its bytes are copied out and it goes back through
  // dtFree, not delete.
  std::vector<unsigned char> tile(data, data + size);
  dtFree(data);
  return tile;
}

std::shared_ptr<NavMeshData> BuildNavMesh(const NavGeometry& boxes, const NavMeshBuildSettings& settings) {
  const auto tile = BuildNavMeshTile(boxes, settings);
  // BuildNavMeshTile has already logged the reason.
  if (!tile) return nullptr;
  auto mesh = NavMeshData::FromTile(*tile, settings);
  if (!mesh) Fail("the Detour mesh");
  return mesh;
}

}  // namespace engine

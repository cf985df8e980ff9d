/*
 * Turns navigation boxes into voxels for Recast. A grid is first fitted around all boxes, then a
 * height field on that grid is filled, and later the obstacles' outlines are cleared from the
 * compact field made of it. Axis-aligned boxes are written straight into voxel columns, while
 * tilted ones are gathered as triangles and rasterised by Recast in one call. Spans are placed
 * relative to the grid's lower corner, so the height field must have been created with the same
 * grid.
 */
#include "engine/navigation/detail/box_voxeliser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

// Boxes are pulled in by this much before voxelising, so a face lying exactly on a voxel boundary
// does not claim the voxel beyond it.
constexpr float kEdgeInset = 1e-3f;

// Extents stop at zero, so a box thinner than the inset becomes flat instead of inside out: a half
// extent of 0.0005 gives 0, not -0.0005.
NavBox Inset(const NavBox& box) {
  NavBox inset = box;
  inset.halfExtents = glm::max(box.halfExtents - glm::vec3(kEdgeInset), glm::vec3(0.0f));
  return inset;
}

std::array<glm::vec3, 8> Corners(const NavBox& box) {
  std::array<glm::vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the signs: i = 5 (binary 101) is +x, -y, +z. The face table in
    // AddBoxTriangles relies on this numbering.
    glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    corners[i] = box.center + box.rotation * (sign * box.halfExtents);
  }
  return corners;
}

// Half size of the box's world-axis bounds.
glm::vec3 AxisHalfExtents(const NavBox& box) {
  glm::vec3 half(0.0f);
  for (int axis = 0; axis < 3; ++axis) {
    glm::vec3 edge(0.0f);
    edge[axis] = box.halfExtents[axis];
    // Each half edge adds its reach along every world axis. A box of half extents (1, 1, 1) turned
    // 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x.
    half += glm::abs(box.rotation * edge);
  }
  return half;
}

// Whether each box axis lies along a world axis (the usual floor and wall).
bool AxisAligned(const NavBox& box) {
  for (int axis = 0; axis < 3; ++axis) {
    glm::vec3 direction(0.0f);
    direction[axis] = 1.0f;
    glm::vec3 turned = glm::abs(box.rotation * direction);
    // A unit vector has a component near 1 only when it lies along an axis; the absolute value
    // also admits quarter and half turns. The tolerance lets through a tilt of about a quarter of
    // a degree.
    if (std::max({turned.x, turned.y, turned.z}) < 1.0f - 1e-5f) return false;
  }
  return true;
}

// Fills the voxel columns an axis-aligned box covers, one solid span each: the voxels rasterising
// its faces would give, at a fraction of the cost for a large floor.
bool AddAlignedBox(rcContext& context, const NavBox& box, const rcConfig& grid, rcHeightfield& solid) {
  const glm::vec3 origin = glm::make_vec3(grid.bmin);
  const glm::vec3 low = box.center - AxisHalfExtents(box) - origin;
  const glm::vec3 high = box.center + AxisHalfExtents(box) - origin;
  const float top = grid.bmax[1] - grid.bmin[1];
  // A box wholly below or above the grid is no error; false is kept for a span Recast could not
  // add.
  if (high.y < 0.0f || low.y > top) return true;
  const int bottomVoxel = static_cast<int>(std::floor(std::max(low.y, 0.0f) / grid.ch));
  // The bottom rounds down and the top up, with at least one voxel between them so that a flat box
  // still leaves a span. With ch = 0.2, heights 0.25 to 0.35 give voxels 1 to 2.
  const int topVoxel = std::clamp(static_cast<int>(std::ceil(std::min(high.y, top) / grid.ch)), bottomVoxel + 1,
                                  RC_SPAN_MAX_HEIGHT);
  const int x0 = std::max(0, static_cast<int>(std::floor(low.x / grid.cs)));
  // The last column is inclusive, which is why the inset matters: with cs = 0.5 a face at 2.0
  // arrives as 1.999 and ends in column 3, not 4. A box outside the grid leaves an empty range.
  const int x1 = std::min(grid.width - 1, static_cast<int>(std::floor(high.x / grid.cs)));
  const int z0 = std::max(0, static_cast<int>(std::floor(low.z / grid.cs)));
  const int z1 = std::min(grid.height - 1, static_cast<int>(std::floor(high.z / grid.cs)));
  const unsigned char area = box.role == NavBoxRole::Walkable ? RC_WALKABLE_AREA : RC_NULL_AREA;
  for (int z = z0; z <= z1; ++z) {
    for (int x = x0; x <= x1; ++x) {
      // The climb is Recast's merge threshold: where overlapping spans have tops no further apart
      // than this, the higher area wins, so walkable beats null.
      if (!rcAddSpan(&context, solid, x, z, static_cast<unsigned short>(bottomVoxel),
                     static_cast<unsigned short>(topVoxel), area, grid.walkableClimb)) {
        return false;
      }
    }
  }
  return true;
}

// Vertices and triangles of tilted boxes, each triangle wound so that its normal points out.
struct TriangleSoup {
  // Flat arrays as rcRasterizeTriangles takes them: three floats per vertex, three indices per
  // triangle, one area per triangle.
  std::vector<float> vertices;
  std::vector<int> triangles;
  std::vector<unsigned char> areas;

  int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

void AddBoxTriangles(const NavBox& box, float walkableSlope, TriangleSoup& soup) {
  // Corner index bits: x = 1, y = 2, z = 4. Two triangles per face.
  static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                       {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
  const auto corners = Corners(box);
  // Corner indices count from this box's first vertex, so the second box's start at 8.
  const int base = soup.vertexCount();
  for (const auto& corner : corners) soup.vertices.insert(soup.vertices.end(), {corner.x, corner.y, corner.z});
  const float walkableCos = std::cos(glm::radians(walkableSlope));
  for (const auto& face : kFaces) {
    for (const auto& triangle : {std::array<int, 3>{face[0], face[1], face[2]},
                                 std::array<int, 3>{face[0], face[2], face[3]}}) {
      std::array<int, 3> order = triangle;
      glm::vec3 a = corners[order[0]], b = corners[order[1]], c = corners[order[2]];
      glm::vec3 normal = glm::cross(b - a, c - a);
      // The face table does not keep one winding. A normal pointing back toward the box's centre
      // means the triangle is wound inward, so two corners are swapped.
      if (glm::dot(normal, (a + b + c) / 3.0f - box.center) < 0.0f) {
        std::swap(order[1], order[2]);
        normal = -normal;
      }
      const float length = glm::length(normal);
      // The length test comes before the division, so a collapsed face is simply unwalkable. With
      // a 45 degree limit (cosine 0.707), a face tilted 30 degrees (0.866) passes and one at 60
      // (0.5) does not.
      const bool walkable = box.role == NavBoxRole::Walkable && length > 0.0f && normal.y / length > walkableCos;
      soup.triangles.insert(soup.triangles.end(), {base + order[0], base + order[1], base + order[2]});
      soup.areas.push_back(walkable ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
  }
}

// Convex hull of the box's corners seen from above, as (x, 0, z) triples.
std::vector<float> Footprint(const NavBox& box) {
  std::vector<glm::vec2> points;
  for (const auto& corner : Corners(box)) points.emplace_back(corner.x, corner.z);
  std::sort(points.begin(), points.end(),
            [](const glm::vec2& p, const glm::vec2& q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
  // Positive for an anticlockwise turn in (x, z). Popping on zero as well drops collinear and
  // repeated points, so an upright box's eight corners, which coincide in pairs, leave four.
  auto turn = [](const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  // Monotone chain: lower hull, then upper hull.
  std::vector<glm::vec2> hull(points.size() * 2);
  std::size_t k = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
    hull[k++] = points[i];
  }
  // Starts at the second-last point, as the last already ends the lower hull; the bound keeps the
  // upper hull from popping the lower one.
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
    hull[k++] = points[i];
  }
  // The chain closes on its first point, so the repeated end is dropped.
  hull.resize(k > 0 ? k - 1 : 0);
  std::vector<float> vertices;
  for (const auto& point : hull) vertices.insert(vertices.end(), {point.x, 0.0f, point.y});
  return vertices;
}

}  // namespace

rcConfig GridFor(const NavGeometry& boxes, const NavMeshBuildSettings& settings) {
  rcConfig grid{};
  grid.cs = settings.cellSize;
  grid.ch = settings.cellHeight;
  grid.walkableSlopeAngle = settings.agentSlope;
  // Height and radius round up and climb rounds down, so the agent is never taken for smaller or
  // more able than set. With ch = 0.3, a height of 2.0 becomes 7 voxels and a climb of 0.4 becomes
  // 1.
  grid.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / grid.ch));
  grid.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / grid.ch));
  grid.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / grid.cs));
  grid.maxEdgeLen = static_cast<int>(12.0f / grid.cs);
  grid.maxSimplificationError = 0.5f;
  // An area becomes a cell count: 2.0 with cs = 0.5 is 2.0 / 0.25 = 8 cells.
  grid.minRegionArea = static_cast<int>(settings.minRegionArea / (grid.cs * grid.cs));
  grid.maxVertsPerPoly = 6;
  grid.detailSampleDist = grid.cs * 6.0f;
  grid.detailSampleMaxError = grid.ch;

  glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const auto& box : boxes) {
    const glm::vec3 half = AxisHalfExtents(box);
    low = glm::min(low, box.center - half);
    high = glm::max(high, box.center + half);
  }
  // Bounds on whole voxels keep faces at round coordinates on voxel boundaries; the headroom
  // above the highest top lets an agent stand there.
  for (int axis = 0; axis < 3; ++axis) {
    const float step = axis == 1 ? grid.ch : grid.cs;
    // Rounds outward to multiples counted from the world origin: a low of -0.5 with a step of 0.3
    // becomes -0.6.
    grid.bmin[axis] = std::floor(low[axis] / step) * step;
    grid.bmax[axis] = std::ceil(high[axis] / step) * step;
  }
  grid.bmax[1] += settings.agentHeight;
  rcCalcGridSize(grid.bmin, grid.bmax, grid.cs, &grid.width, &grid.height);
  return grid;
}

bool RasteriseBoxes(rcContext& context, const NavGeometry& boxes, const NavMeshBuildSettings& settings,
                    const rcConfig& grid, rcHeightfield& solid) {
  TriangleSoup tilted;
  for (const auto& box : boxes) {
    NavBox inset = Inset(box);
    if (!AxisAligned(inset)) {
      AddBoxTriangles(inset, settings.agentSlope, tilted);
    } else if (!AddAlignedBox(context, inset, grid, solid)) {
      return false;
    }
  }
  // Without tilted boxes there is nothing left to rasterise, which counts as success.
  return tilted.triangleCount() == 0 ||
         rcRasterizeTriangles(&context, tilted.vertices.data(), tilted.vertexCount(), tilted.triangles.data(),
                              tilted.areas.data(), tilted.triangleCount(), solid, grid.walkableClimb);
}

void BlockObstacleFootprints(rcContext& context, const NavGeometry& boxes, rcCompactHeightfield& compact) {
  for (const auto& box : boxes) {
    // Obstacles already have the null area from rasterising, but merging with a walkable span of
    // similar height can override it, so their outlines are marked again here.
    if (box.role != NavBoxRole::Obstacle) continue;
    const NavBox inset = Inset(box);
    const auto footprint = Footprint(inset);
    // Fewer than three points, at three floats each, enclose no area.
    if (footprint.size() < 9) continue;
    const float half = AxisHalfExtents(inset).y;
    // Floors under the box and its own top, one voxel either way.
    rcMarkConvexPolyArea(&context, footprint.data(), static_cast<int>(footprint.size() / 3),
                         inset.center.y - half - compact.ch, inset.center.y + half + compact.ch, RC_NULL_AREA,
                         compact);
  }
}

}  // namespace engine

/*
 * Checks tile bytes before Detour follows the counts and indices in them. TileIsSound copies out
 * the header and checks it, uses its counts to cut the rest into parts, and then checks
 * coordinates, polygons and tree. The order matters: the later checks index the parts by header
 * counts without bounds checks of their own, relying on every part having been taken in full.
 * Nothing is changed in the input.
 */
#include "engine/navigation/detail/tile_check.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <DetourNavMesh.h>

namespace engine::navigation_detail {

namespace {

constexpr float kFarthest = 1e6f;   // metres from the origin
constexpr float kNarrowest = 0.01f;  // metres across

// The tile's parts, copied out of its bytes (which need not be aligned for these types).
struct TileParts {
  dtMeshHeader header{};
  std::vector<float> verts;
  std::vector<dtPoly> polys;
  std::vector<dtPolyDetail> detailMeshes;
  std::vector<float> detailVerts;
  std::vector<unsigned char> detailTris;
  std::vector<dtBVNode> bvTree;
};

// Copies the next part into out and moves rest past it and its padding; 5 bytes take up 8, as (5 +
// 3) & ~3 = 8. The size is compared with rest before out is resized, so a huge count fails without
// a huge allocation, and a failure leaves rest and out untouched.
template <class T>
bool Take(std::span<const unsigned char>& rest, int count, std::size_t itemsPer, std::vector<T>& out) {
  if (count < 0) return false;
  const std::size_t size = sizeof(T) * itemsPer * static_cast<std::size_t>(count);
  const std::size_t padded = (size + 3) & ~std::size_t{3};
  if (padded > rest.size()) return false;
  out.resize(itemsPer * static_cast<std::size_t>(count));
  // An empty vector may have a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (size > 0) std::memcpy(out.data(), rest.data(), size);
  rest = rest.subspan(padded);
  return true;
}

bool Finite(std::span<const float> numbers) {
  for (const float number : numbers) {
    if (!std::isfinite(number)) return false;
  }
  return true;
}

// Near enough to the origin that distances to them stay finite.
bool Near(std::span<const float> coordinates) {
  for (const float coordinate : coordinates) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused as well.
    if (!(std::abs(coordinate) <= kFarthest)) return false;
  }
  return true;
}

bool HeaderIsSound(const dtMeshHeader& h) {
  if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION || h.offMeshConCount != 0 ||
      h.detailMeshCount != h.polyCount) {
    return false;
  }
  const float numbers[] = {h.walkableHeight, h.walkableRadius, h.walkableClimb, h.bmin[0], h.bmin[1], h.bmin[2],
                           h.bmax[0],        h.bmax[1],        h.bmax[2],       h.bvQuantFactor};
  if (!Finite(numbers) || !(h.bvQuantFactor > 0.0f)) return false;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(h.bmin[axis]) > kFarthest || std::abs(h.bmax[axis]) > kFarthest) return false;
    // Query boxes are clamped to the bounds and quantised to 16 bits; places are found in the
    // tile's grid by dividing by its width across.
    const float span = h.bmax[axis] - h.bmin[axis];
    // A flat floor may have no height at all, but the ground axes need some width because it is
    // divided by.
    const float least = axis == 1 ? 0.0f : kNarrowest;
    // A span of 100 metres with a factor of 4 quantises to 400, well within 16 bits.
    if (!(span >= least) || !(span * h.bvQuantFactor < 65535.0f)) return false;
  }
  return true;
}

bool PolygonsAreSound(const TileParts& t) {
  const int polyCount = t.header.polyCount;
  for (int i = 0; i < polyCount; ++i) {
    const dtPoly& poly = t.polys[static_cast<std::size_t>(i)];
    if (poly.getType() != DT_POLYTYPE_GROUND || poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON) {
      return false;
    }
    for (int j = 0; j < poly.vertCount; ++j) {
      if (poly.verts[j] >= t.header.vertCount) return false;
      const unsigned short neighbour = poly.neis[j];
      // Neighbours are stored as polygon index plus one, with 0 for none, so a value equal to
      // polyCount is still the last polygon. DT_EXT_LINK marks an edge on the tile's border, whose
      // value is no polygon index.
      if (neighbour != 0 && !(neighbour & DT_EXT_LINK) && neighbour > polyCount) return false;
    }
    const dtPolyDetail& detail = t.detailMeshes[static_cast<std::size_t>(i)];
    // Added in 64 bits because a base near the top of 32 bits would wrap to a small sum and pass.
    // The header's counts are not negative here, as Take refused those.
    if (std::uint64_t{detail.vertBase} + detail.vertCount > static_cast<std::uint64_t>(t.header.detailVertCount) ||
        std::uint64_t{detail.triBase} + detail.triCount > static_cast<std::uint64_t>(t.header.detailTriCount)) {
      return false;
    }
    // Detour finds the nearest point of a polygon along its detail triangles' outline edges.
    bool outlined = false;
    for (unsigned k = 0; k < detail.triCount; ++k) {
      const unsigned char* corners = &t.detailTris[(std::size_t{detail.triBase} + k) * 4];
      for (int c = 0; c < 3; ++c) {
        // Corner numbers run over the polygon's own vertices first and its detail vertices after
        // them: with 4 and 2 of them, 0 to 5 are valid.
        if (corners[c] >= poly.vertCount + detail.vertCount) return false;
        // The fourth byte of a detail triangle holds the flags of its three edges.
        if (dtGetDetailTriEdgeFlags(corners[3], c) & DT_DETAIL_EDGE_BOUNDARY) outlined = true;
      }
    }
    if (!outlined) return false;
  }
  return true;
}

bool BoundingTreeIsSound(const TileParts& t) {
  // A leaf names a polygon; any other node holds how many nodes to skip, at least one and not
  // past the end.
  const std::int64_t count = static_cast<std::int64_t>(t.bvTree.size());
  for (std::int64_t n = 0; n < count; ++n) {
    const std::int64_t i = t.bvTree[static_cast<std::size_t>(n)].i;
    // With 5 nodes, -3 at node 2 leads to 2 + 3 = 5, just past the end, which finishes the walk;
    // -4 would lead to 6 and is refused. A negative value always moves forward, so a walk cannot
    // loop.
    if (i >= t.header.polyCount || (i < 0 && n - i > count)) return false;
  }
  return true;
}

}  // namespace

bool TileIsSound(std::span<const unsigned char> tile) {
  // Detour takes the data size as an int, and FromTile casts to one after this check.
  if (tile.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
  TileParts t;
  std::vector<dtMeshHeader> header;
  std::vector<dtLink> links;
  std::vector<dtOffMeshConnection> offMesh;
  std::span<const unsigned char> rest = tile;
  if (!Take(rest, 1, 1, header)) return false;
  t.header = header.front();
  if (!HeaderIsSound(t.header)) return false;
  // The parts are taken in the order Detour lays them out, and the first that does not fit stops
  // the rest. Links are only measured, since Detour fills them in when it adds the tile. Bytes
  // left over at the end are refused.
  const bool whole = Take(rest, t.header.vertCount, 3, t.verts) && Take(rest, t.header.polyCount, 1, t.polys) &&
                     Take(rest, t.header.maxLinkCount, 1, links) &&
                     Take(rest, t.header.detailMeshCount, 1, t.detailMeshes) &&
                     Take(rest, t.header.detailVertCount, 3, t.detailVerts) &&
                     Take(rest, t.header.detailTriCount, 4, t.detailTris) &&
                     Take(rest, t.header.bvNodeCount, 1, t.bvTree) &&
                     Take(rest, t.header.offMeshConCount, 1, offMesh) && rest.empty();
  return whole && Near(t.verts) && Near(t.detailVerts) && PolygonsAreSound(t) && BoundingTreeIsSound(t);
}

}  // namespace engine::navigation_detail

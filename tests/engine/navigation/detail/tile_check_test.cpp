/*
 * Damages a freshly built Detour tile in one place at a time and expects TileIsSound to reject it,
 * after accepting the undamaged one. The offset helpers add up the sizes of the tile's parts in
 * Detour's order, each starting from the one before, so that a case can overwrite an exact field.
 * They take their counts from the good tile's header, which the damage never touches because each
 * case works on its own copy.
 */
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <vector>

#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include "engine/navigation/detail/tile_check.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "tests/engine/navigation/nav_test_world.h"

namespace {

using engine::navigation_detail::TileIsSound;
using Tile = std::vector<unsigned char>;

// A tile with a pillar in the middle (polygons with neighbours, a detail mesh, a tree).
Tile RoomTile() {
  // A failed build gives an empty tile, which the test refuses before it reads a header from it.
  auto tile = engine::BuildNavMeshTile(
      {nav_test::Floor(10.0f), nav_test::Block(glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(1.0f))}, {});
  return tile.value_or(Tile{});
}

// Copies the header out rather than casting the byte pointer. The tile must hold at least a whole
// header.
dtMeshHeader HeaderOf(const Tile& tile) {
  dtMeshHeader header;
  std::memcpy(&header, tile.data(), sizeof(header));
  return header;
}

// The type of the value decides how many bytes are overwritten, hence the casts at the calls: a
// corner index must go in as an unsigned short, or its neighbour in the array would be overwritten
// as well.
template <class T>
void Put(Tile& tile, std::size_t at, T value) {
  std::memcpy(tile.data() + at, &value, sizeof(value));
}

// Where the parts begin, as Detour lays them out.
std::size_t Align4(std::size_t size) { return (size + 3) & ~std::size_t{3}; }
// The polygons follow the header and the vertices, three floats each: 5 vertices take 60 bytes.
// Align4 rounds a size up to a multiple of four, so 61 would become 64.
std::size_t PolysAt(const dtMeshHeader& h) {
  return Align4(sizeof(dtMeshHeader)) + Align4(sizeof(float) * 3 * static_cast<std::size_t>(h.vertCount));
}
// The links lie between the polygons and the detail meshes, and room is kept for maxLinkCount of
// them, used or not.
std::size_t DetailMeshesAt(const dtMeshHeader& h) {
  return PolysAt(h) + Align4(sizeof(dtPoly) * static_cast<std::size_t>(h.polyCount)) +
         Align4(sizeof(dtLink) * static_cast<std::size_t>(h.maxLinkCount));
}
std::size_t DetailTrisAt(const dtMeshHeader& h) {
  return DetailMeshesAt(h) + Align4(sizeof(dtPolyDetail) * static_cast<std::size_t>(h.detailMeshCount)) +
         Align4(sizeof(float) * 3 * static_cast<std::size_t>(h.detailVertCount));
}
// A detail triangle takes four bytes: three corner indices and one byte of edge flags.
std::size_t TreeAt(const dtMeshHeader& h) {
  return DetailTrisAt(h) + Align4(4 * static_cast<std::size_t>(h.detailTriCount));
}

TEST(TileCheck, ABuiltTileIsSoundAndEveryBrokenPartIsFound) {
  const Tile good = RoomTile();
  ASSERT_FALSE(good.empty());
  const dtMeshHeader h = HeaderOf(good);
  // More than one polygon and tree node are needed for the neighbour and tree cases to have
  // something to break.
  ASSERT_GT(h.polyCount, 1);
  ASSERT_GT(h.bvNodeCount, 1);
  EXPECT_TRUE(TileIsSound(good));
  // Polygon 0's first corner and neighbour, detail mesh 0's vertex count, detail triangle 0's
  // first corner, the first tree node's index.
  const std::size_t poly = PolysAt(h);
  const std::size_t firstCorner = poly + offsetof(dtPoly, verts);
  const std::size_t firstNeighbour = poly + offsetof(dtPoly, neis);
  const std::size_t detail = DetailMeshesAt(h);
  // In a tree node this field is a polygon index for a leaf and, when negative, the distance to
  // skip for an inner node.
  const std::size_t node = TreeAt(h) + offsetof(dtBVNode, i);
  struct Case {
    const char* what;
    std::function<void(Tile&)> damage;
  };
  // The bad indices sit just past the valid range. Corners and leaves count from 0, so vertCount
  // and polyCount are already too large; neighbours are stored plus one, with 0 for none, so
  // polyCount is still valid and polyCount + 1 is not. Likewise a skip of bvNodeCount from the
  // first node lands exactly on the end, and one more goes past it.
  const Case cases[] = {
      {"cut by four bytes", [](Tile& t) { t.resize(t.size() - 4); }},
      {"four bytes more", [](Tile& t) { t.insert(t.end(), 4, 0); }},
      {"cut inside the header", [](Tile& t) { t.resize(10); }},
      {"another Detour version", [](Tile& t) { Put(t, offsetof(dtMeshHeader, version), 6); }},
      {"one polygon more than it holds",
       [&](Tile& t) { Put(t, offsetof(dtMeshHeader, polyCount), h.polyCount + 1); }},
      {"a negative count", [](Tile& t) { Put(t, offsetof(dtMeshHeader, maxLinkCount), -4); }},
      {"an off-mesh link", [](Tile& t) { Put(t, offsetof(dtMeshHeader, offMeshConCount), 1); }},
      {"a bound not a number", [](Tile& t) { Put(t, offsetof(dtMeshHeader, bmax), std::nanf("")); }},
      {"bounds of no width", [&](Tile& t) { Put(t, offsetof(dtMeshHeader, bmax), h.bmin[0]); }},
      {"a corner past the vertices",
       [&](Tile& t) { Put(t, firstCorner, static_cast<unsigned short>(h.vertCount)); }},
      {"a neighbour past the polygons",
       [&](Tile& t) { Put(t, firstNeighbour, static_cast<unsigned short>(h.polyCount + 1)); }},
      {"a polygon of two corners",
       [&](Tile& t) { Put(t, poly + offsetof(dtPoly, vertCount), static_cast<unsigned char>(2)); }},
      {"a detail mesh past the detail vertices",
       [&](Tile& t) { Put(t, detail + offsetof(dtPolyDetail, vertBase), static_cast<unsigned>(h.detailVertCount + 1)); }},
      {"a detail corner past its mesh", [&](Tile& t) { Put(t, DetailTrisAt(h), static_cast<unsigned char>(255)); }},
      {"a polygon's detail triangles without an outline edge",
       [&](Tile& t) {
         dtPolyDetail mesh;
         std::memcpy(&mesh, t.data() + detail, sizeof(mesh));
         // Clears the flag byte of each triangle of polygon 0. With triBase 2 and k 1 that is byte
         // 3 * 4 + 3 = 15 from the start of the triangles.
         for (unsigned k = 0; k < mesh.triCount; ++k) t[DetailTrisAt(h) + (mesh.triBase + k) * 4 + 3] = 0;
       }},
      {"a vertex a long way off", [](Tile& t) { Put(t, Align4(sizeof(dtMeshHeader)), 1e7f); }},
      {"a tree leaf past the polygons", [&](Tile& t) { Put(t, node, h.polyCount); }},
      {"a tree skip past its end", [&](Tile& t) { Put(t, node, -(h.bvNodeCount + 1)); }},
  };
  for (const Case& c : cases) {
    Tile tile = good;
    c.damage(tile);
    EXPECT_FALSE(TileIsSound(tile)) << c.what;
  }
}

}  // namespace

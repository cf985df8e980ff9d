/*
 * Tests a baked navigation mesh as bytes and as a file, and the fingerprint that ties it to the
 * boxes and settings it was built from. One small room feeds both halves: its baked form must
 * survive a round trip unchanged and without a log line, and copies of its bytes with one thing
 * spoiled must be refused with a warning that gives the reason. The fingerprint tests alter one
 * input at a time and expect a value different from the room's.
 */
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/navigation/baked_nav_mesh.h"
#include "engine/navigation/nav_input_fingerprint.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "tests/engine/navigation/nav_test_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::BakedNavMesh;
using engine::NavGeometry;
using nav_test::Block;
using nav_test::Floor;

// The order counts: the fingerprint test below alters box 1, the block, and relies on its centre x
// being 0 and its third half extent being 3.
NavGeometry Room() { return {Floor(10.0f), Block(glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(1.0f, 1.0f, 3.0f))}; }

// The fingerprint and the tile come from the same boxes and default settings. A failed build is
// reported here but still returns, with an empty tile, so callers that need a real one must check
// its size.
BakedNavMesh BakedRoom() {
  auto tile = engine::BuildNavMeshTile(Room(), {});
  EXPECT_TRUE(tile);
  return BakedNavMesh{engine::NavInputFingerprint(Room(), {}), tile.value_or(std::vector<unsigned char>{})};
}

TEST(BakedNavMesh, ItsBytesAndItsFileGiveItBack) {
  const BakedNavMesh baked = BakedRoom();
  // An empty tile could pass the round trip too, so a real one is required first.
  ASSERT_GT(baked.tile.size(), 100u);
  testing_support::LogCapture log;
  EXPECT_EQ(BakedNavMesh::FromBytes(baked.ToBytes(), "room"), baked);

  testing_support::TempDir dir;
  ASSERT_TRUE(baked.Save(dir.path() / "Room.navmesh"));
  const auto loaded = BakedNavMesh::Load(dir.path() / "Room.navmesh");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, baked);
  // The capture has been open since before the first read, so this covers both the bytes and the
  // file.
  EXPECT_TRUE(log.lines().empty());
}

// The header: "ANVM", version, fingerprint (8), tile size (4), tile checksum (8); the tile at 28.
TEST(BakedNavMesh, ABadFileIsRefusedWithOneWarningNamingItAndWhy) {
  const std::vector<unsigned char> good = BakedRoom().ToBytes();
  // Keeps the first size bytes; size must not exceed the length of the good bytes.
  const auto cut = [&](std::size_t size) { return std::vector<unsigned char>(good.begin(), good.begin() + size); };
  const auto changed = [&](std::size_t at, unsigned char value) {
    auto bytes = good;
    bytes[at] = value;
    return bytes;
  };
  auto longer = good;
  longer.push_back(0);
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
    const char* why;
  };
  // The offsets follow the header layout. Byte 19 is the top byte of the little-endian tile size,
  // so 0x7f there claims over two billion bytes. A cut at 20 ends just before the checksum, and a
  // cut at 6 leaves the magic whole, so the reason is the length and not the kind of file. The
  // middle byte lies in the tile, as the header takes only 28 bytes, and flipping its lowest bit
  // is sure to change it.
  const Case cases[] = {
      {"empty", {}, "not a baked navigation mesh"},
      {"another file", changed(0, 'X'), "not a baked navigation mesh"},
      {"a later format", changed(4, 2), "format version 2, not 1"},
      {"cut in the version", cut(6), "cut short"},
      {"cut in the header", cut(20), "cut short"},
      {"cut in the tile", cut(good.size() - 1), "cut short"},
      {"a tile size past the end", changed(19, 0x7f), "cut short"},
      {"a byte after the tile", longer, "longer than its tile"},
      {"a changed tile byte", changed(good.size() / 2, static_cast<unsigned char>(good[good.size() / 2] ^ 1)),
       "its tile is damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::LogCapture log;
    EXPECT_FALSE(BakedNavMesh::FromBytes(c.bytes, "Maps/Room.navmesh"));
    // Counts lines of any level, so a second message beside the warning would fail as well.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).front(), std::string("Baked navigation mesh Maps/Room.navmesh: ") +
                                                                c.why + "; the mesh is built instead.");
  }
}

TEST(BakedNavMesh, AMissingFileOrAFolderInItsPlaceIsNoneWithOneWarning) {
  testing_support::TempDir dir;
  // The folder does exist under that name, so testing for existence alone would not be enough to
  // refuse it.
  std::filesystem::create_directory(dir.path() / "Folder.navmesh");
  for (const char* name : {"Missing.navmesh", "Folder.navmesh"}) {
    testing_support::LogCapture log;
    EXPECT_FALSE(BakedNavMesh::Load(dir.path() / name));
    ASSERT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains(std::string(name) + ": no such file"));
  }
}

TEST(NavInputFingerprint, AnyChangeOfABoxOrASettingChangesIt) {
  const auto base = engine::NavInputFingerprint(Room(), {});
  // Two rooms built separately must agree, or a stored fingerprint could never be matched again.
  EXPECT_EQ(engine::NavInputFingerprint(Room(), {}), base);
  struct Case {
    const char* what;
    NavGeometry boxes;
    engine::NavMeshBuildSettings settings;
  };
  auto moved = Room();
  // The smallest float above zero, so a fingerprint taken from rounded coordinates would miss the
  // move.
  moved[1].center.x = std::nextafter(0.0f, 1.0f);
  auto turned = Room();
  turned[1].rotation = glm::angleAxis(glm::radians(1.0f), glm::vec3(0.0f, 1.0f, 0.0f));
  auto wider = Room();
  wider[1].halfExtents.z = 3.01f;
  auto walkable = Room();
  walkable[1].role = engine::NavBoxRole::Walkable;
  // The same two boxes in the other order: the fingerprint depends on the sequence, not just on
  // the set.
  const NavGeometry swapped = {Room()[1], Room()[0]};
  auto extra = Room();
  extra.push_back(Block(glm::vec3(5.0f, 1.0f, 5.0f), glm::vec3(0.5f)));
  // Each settings case changes one field and leaves the others at their defaults, so a difference
  // can only come from that field.
  engine::NavMeshBuildSettings radius;
  radius.agentRadius = 0.6f;
  engine::NavMeshBuildSettings cell;
  cell.cellSize = 0.125f;
  const Case cases[] = {
      {"a box moved a hair", moved, {}},   {"a box turned", turned, {}},         {"a box wider", wider, {}},
      {"a box walkable", walkable, {}},    {"boxes in another order", swapped, {}}, {"one box more", extra, {}},
      {"no boxes", {}, {}},                {"another radius", Room(), radius},   {"another cell size", Room(), cell},
  };
  for (const Case& c : cases) EXPECT_NE(engine::NavInputFingerprint(c.boxes, c.settings), base) << c.what;
}

}  // namespace

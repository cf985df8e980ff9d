/*
 * Keeps the baked navigation meshes in step with their maps: each map is baked again and compared
 * with its file byte for byte, then a fight is loaded to see that the baked mesh is really taken.
 */
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/resources/resources.h"
#include "game/gameplay/arena/level/arena_map.h"
#include "game/gameplay/arena/level/arena_map_template.h"
#include "tests/game/gameplay/arena/level/fight_scene_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using Gameplay::Level::ArenaMap;
using Gameplay::Level::ArenaMaps;

// A file that can't be opened gives an empty list, so the comparison fails rather than throws.
std::vector<unsigned char> FileBytes(const std::string& path) {
  std::ifstream in(engine::Resources::Root() / path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A map, its template or the mesh builder changed without a new bake fails here.
TEST(ArenaMapBake, EveryShippedBakeIsByteForByteAFreshBakeOfItsMap) {
  for (int i = 0; i < ArenaMaps::Count; ++i) {
    const std::string file = ArenaMaps::Path(i) + ArenaMap::BakedNavMeshExtension;
    SCOPED_TRACE(file);
    testing_support::LogCapture log;
    const ArenaMap map = ArenaMap::Load(ArenaMaps::Path(i));
    EXPECT_TRUE(map.bakedNavMesh) << "assets/" << file << " is missing or unreadable";
    // Loading must be silent: a log line of any level, even a plain warning, fails the test.
    EXPECT_TRUE(log.lines().empty());
    engine::Runtime runtime;
    const auto fresh = Gameplay::Level::ArenaMapTemplate::BakeNavMesh(map);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(FileBytes(file) == fresh->ToBytes())
        << "assets/" << file << " is not what its map builds now: re-bake with build/app/bake_navmeshes assets/Maps";
  }
}

class ShippedFightTest : public fight_scene_testing::FightSceneTest {};

// Placed where the fight places it, the map's surface collects what the bake collected.
TEST_F(ShippedFightTest, TheFightTakesTheShippedMapsBakedMesh) {
  ASSERT_TRUE(LoadFight(4));
  // The check goes by log text, so a message about a refused mesh has to keep the word "baked" to
  // be noticed here.
  EXPECT_FALSE(log.Contains("baked")) << "the baked mesh was not taken";
  EXPECT_TRUE(engine::NavMesh::current());
}

}  // namespace

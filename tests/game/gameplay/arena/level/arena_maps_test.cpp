/*
 * Instantiates each shipped map in a runtime of its own and checks that a fight can use it: spawn
 * points that are distinct, inside the walls, clear of obstacles and joined by the navigation
 * mesh, then crystals and items that really appear. A second test feeds broken map texts to the
 * parser and compares the error messages.
 */
#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/physics.h"
#include "game/gameplay/arena/crystals/exp_crystal.h"
#include "game/gameplay/arena/items/item_in_fight.h"
#include "game/gameplay/arena/items/spawn_item_place.h"
#include "game/gameplay/arena/level/arena_map.h"
#include "game/gameplay/arena/level/arena_map_template.h"
#include "game/gameplay/arena/level/spawn_enemy_point.h"
#include "tests/support/log_capture.h"

namespace {

using Gameplay::Level::ArenaMap;
using Gameplay::Level::ArenaMaps;

// Every shipped map, instantiated on its own: the rules the fight relies on.
TEST(ArenaMapsTest, EveryShippedMapHoldsSixteenReachableSpawnPointsInsideItsWalls) {
  const auto maps = ArenaMaps::LoadShipped();
  ASSERT_EQ(maps.size(), 7u);
  std::set<std::string> names;
  // Filled across all maps and compared after the loop: seven different pairs mean that no two
  // maps share a floor size.
  std::set<std::tuple<float, float>> sizes;
  for (const auto& map : maps) {
    SCOPED_TRACE(map.name);
    EXPECT_TRUE(names.insert(map.name).second) << "two maps of one name";
    sizes.insert({map.floor.x, map.floor.y});
    testing_support::LogCapture log;
    engine::Runtime runtime;
    auto root = engine::Instantiate(Gameplay::Level::ArenaMapTemplate::Map(map));
    // The map's objects get a step to start before the navigation mesh is looked for.
    runtime.Step();
    ASSERT_TRUE(engine::NavMesh::current()) << "no navigation mesh";
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());

    const auto& points = map.spawnPoints;
    EXPECT_GE(points.size(), 16u);
    std::set<std::tuple<float, float, float>> distinct;
    // Half a unit is kept free along the walls: a floor 40 wide allows x below 20 - 0.5 = 19.5.
    // The sphere sits one unit up with radius 0.5, so it spans 0.5 to 1.5 above the point and
    // clears the floor underneath.
    for (const auto& p : points) {
      EXPECT_TRUE(distinct.insert({p.x, p.y, p.z}).second) << "a point twice";
      EXPECT_GT(glm::length(p), 0.5f) << "a point at the origin";
      EXPECT_LT(std::abs(p.x), map.floor.x / 2.0f - 0.5f) << "outside the walls";
      EXPECT_LT(std::abs(p.z), map.floor.y / 2.0f - 0.5f) << "outside the walls";
      const auto onMesh = engine::NavMesh::SamplePosition(p, 0.3f);
      EXPECT_TRUE(onMesh.has_value()) << "off the mesh: " << p.x << ", " << p.z;
      // A fighter stands there: no wall or obstacle touches its body.
      EXPECT_FALSE(engine::Physics::CheckSphere(p + glm::vec3(0.0f, 1.0f, 0.0f), 0.5f,
                                                engine::Layers::GetMask({"Wall", "Ground"})));
      // Each point is reached from the first one, which links them all without trying every pair.
      // A path that gets only part of the way is not Complete.
      const auto path = engine::NavMesh::CalculatePath(points.front(), p);
      EXPECT_EQ(path.status, engine::NavMeshPathStatus::Complete) << "unreachable: " << p.x << ", " << p.z;
    }

    for (const auto& scatter : map.crystalScatterers) EXPECT_GT(scatter.center.y, 0.0f) << "a scatterer in the floor";
    EXPECT_FALSE(map.crystalScatterers.empty());
    EXPECT_FALSE(map.itemPlaces.empty());
    // The map's own objects: one spawn source, crystals scattered, an item on each place.
    runtime.RunFrames(40);
    EXPECT_EQ(root->GetComponentsInChildren<Gameplay::Level::SpawnEnemyPoint>().size(), 1u);
    EXPECT_FALSE(root->GetComponentsInChildren<Gameplay::Item::Crystal::ExpCrystal>().empty());
    EXPECT_EQ(root->GetComponentsInChildren<Gameplay::Item::ItemInFight>().size(), map.itemPlaces.size());
  }
  EXPECT_EQ(sizes.size(), 7u) << "maps differ in size";
}

struct BadMap {
  const char* what;
  const char* text;
  const char* message;
};

TEST(ArenaMapsTest, AMalformedMapNamesWhatIsWrong) {
  // Apart from the first, each text is a whole map with a single mistake, so the message can only
  // come from that mistake.
  for (const BadMap& c : {
           BadMap{"not JSON", "{", "not JSON"},
           BadMap{"no floor", R"({"name":"A","wallHeight":3,"obstacles":[],"spawnPoints":[],)"
                              R"("crystalScatterers":[],"itemPlaces":[]})", "missing \"floor\""},
           BadMap{"short point", R"({"name":"A","floor":[10,10],"wallHeight":3,"obstacles":[],)"
                                 R"("spawnPoints":[[1,0]],"crystalScatterers":[],"itemPlaces":[]})",
                  "a spawn point is not a list of 3 numbers"},
           BadMap{"text size", R"({"name":"A","floor":[10,"wide"],"wallHeight":3,"obstacles":[],)"
                               R"("spawnPoints":[],"crystalScatterers":[],"itemPlaces":[]})",
                  "\"floor\" is not a number"},
       }) {
    SCOPED_TRACE(c.what);
    try {
      ArenaMap::Parse(c.text);
      // Reached only when Parse returns normally. An exception of another type isn't caught here
      // and fails the test as well.
      ADD_FAILURE() << "accepted";
    } catch (const ArenaMap::FormatError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

}  // namespace

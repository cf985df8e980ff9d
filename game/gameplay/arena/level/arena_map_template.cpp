/*
 * Turns ArenaMap data into game objects. Map returns a prefab whose function creates a root with
 * the navigation surface and then has the Add functions hang the ground and walls, spawn points,
 * crystal scatterers and item places under it. Positions are local, so the arena follows the
 * parent it is created under. BakeNavMesh runs the same prefab without a baked mesh, so its result
 * comes from the same geometry as the played map.
 */
#include "game/gameplay/arena/level/arena_map_template.h"

#include <string>

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/render/shape_renderer.h"
#include "game/gameplay/arena/crystals/exp_crystal_spawn_controller.h"
#include "game/gameplay/arena/crystals/exp_crystal_template.h"
#include "game/gameplay/arena/items/item_templates.h"
#include "game/gameplay/arena/items/spawn_item_helper.h"
#include "game/gameplay/arena/items/spawn_item_place.h"
#include "game/gameplay/arena/level/spawn_enemy_point.h"

namespace Gameplay::Level {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

// Makes one solid box. The collider and the drawn shape take the same size, so what is seen is
// what blocks. box.center is the middle of the box: an obstacle 2 high that stands on the floor
// has its center at height 1.
void Block(const char* name, const Ref<Transform>& parent, const char* layer, const ArenaMap::Box& box,
           engine::Color color) {
  auto object = GameObject::Create(name, parent);
  object->set_layer(engine::Layers::Define(layer));
  object->transform().set_localPosition(box.center);
  object->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), box.size);
  object->AddComponent<engine::MeshRenderer>(engine::Shape::Box, box.size, color);
}

void AddGround(const ArenaMap& map, const Ref<Transform>& root) {
  const engine::Color floorColor{0.45f, 0.6f, 0.35f, 1.0f};
  const engine::Color wallColor{0.55f, 0.5f, 0.45f, 1.0f};
  // The slab is 1 thick and centred at -0.5, which puts its top at height 0. floor is
  // two-dimensional, so its y is the depth along z.
  Block("Floor", root, ArenaMapTemplate::GroundLayer, {{0.0f, -0.5f, 0.0f}, {map.floor.x, 1.0f, map.floor.y}},
        floorColor);
  const float t = ArenaMapTemplate::WallThickness;
  const float h = map.wallHeight;
  const float halfX = map.floor.x / 2.0f;
  const float halfZ = map.floor.y / 2.0f;
  // The walls stand outside the floor with their inner faces on its edges. For a 20 by 30 floor
  // and thickness 1, the walls along x are centred at z = -15.5 and 15.5 and are 22 long, which
  // closes the corners; the others are centred at x = -10.5 and 10.5 and are 30 long.
  for (const float side : {-1.0f, 1.0f}) {
    Block("Wall", root, ArenaMapTemplate::WallLayer, {{0.0f, h / 2.0f, side * (halfZ + t / 2.0f)},
                                                      {map.floor.x + 2.0f * t, h, t}}, wallColor);
    Block("Wall", root, ArenaMapTemplate::WallLayer, {{side * (halfX + t / 2.0f), h / 2.0f, 0.0f},
                                                      {t, h, map.floor.y}}, wallColor);
  }
  for (const auto& obstacle : map.obstacles) Block("Obstacle", root, ArenaMapTemplate::WallLayer, obstacle, wallColor);
}

void AddSpawnPoints(const ArenaMap& map, const Ref<Transform>& root) {
  auto object = GameObject::Create("SpawnEnemyPoint", root);
  auto points = object->AddComponent<SpawnEnemyPoint>();
  for (const auto& at : map.spawnPoints) {
    auto point = GameObject::Create("SpawnPoint", object->transformRef());
    point->transform().set_localPosition(at);
    points->spawnPoint.push_back(point->transformRef());
  }
}

void AddCrystals(const ArenaMap& map, const Ref<Transform>& root) {
  auto object = GameObject::Create("ExpCrystals", root);
  auto controller = object->AddComponent<ExpCrystalSpawnController>();
  const auto crystal = Item::Crystal::ExpCrystalTemplate::Crystal();
  for (const auto& scatter : map.crystalScatterers) {
    auto helperObject = GameObject::Create("CrystalScatter", object->transformRef());
    helperObject->transform().set_localPosition(scatter.center);
    auto helper = helperObject->AddComponent<Item::SpawnItemHelper>();
    // The downward ray must meet walls as well as ground. With the ground alone it would pass
    // through an obstacle below the spot and accept a place above it.
    helper->spawnLayer = engine::Layers::GetMask({ArenaMapTemplate::GroundLayer, ArenaMapTemplate::WallLayer});
    // The ground is left out on purpose: a scatterer less than ClearRadius above the floor would
    // otherwise find its spots over the floor blocked.
    helper->hitLayerMask = engine::Layers::GetMask({ArenaMapTemplate::WallLayer});
    helper->spawnRadius = scatter.radius;
    helper->quantity = scatter.quantity;
    helper->itemObj = crystal;
    controller->spawnItemHelpers.push_back(helper);
  }
}

void AddItemPlaces(const ArenaMap& map, const Ref<Transform>& root) {
  const auto items = Item::ItemTemplates::All();
  for (const auto& at : map.itemPlaces) {
    auto place = GameObject::Create("ItemPlace", root);
    place->transform().set_localPosition(at);
    // The place gets its own copy of the list, so changing one place's items leaves the others as
    // they are.
    place->AddComponent<Item::SpawnItemPlace>()->items = items;
  }
}

}  // namespace

engine::Prefab ArenaMapTemplate::Map(ArenaMap map) {
  return engine::Prefab("Arena_" + map.name, [map = std::move(map)](const Ref<Transform>& parent) {
    auto root = GameObject::Create("Arena_" + map.name, parent);
    auto surface = root->AddComponent<engine::NavMeshSurface>();
    // The surface takes its input from the objects under the root, so walkable or blocking
    // geometry has to be created there, as AddGround does below.
    surface->set_collectObjects(engine::NavMeshSurface::CollectObjects::Children);
    surface->set_bakedNavMesh(map.bakedNavMesh);
    AddGround(map, root->transformRef());
    AddSpawnPoints(map, root->transformRef());
    AddCrystals(map, root->transformRef());
    AddItemPlaces(map, root->transformRef());
    return root;
  });
}

std::optional<engine::BakedNavMesh> ArenaMapTemplate::BakeNavMesh(const ArenaMap& map) {
  // Works on a copy, so the caller's map keeps its baked mesh while the surface here gets none and
  // computes its mesh afresh.
  ArenaMap unbaked = map;
  unbaked.bakedNavMesh = nullptr;
  auto root = engine::Instantiate(Map(std::move(unbaked)));
  auto baked = root->GetComponent<engine::NavMeshSurface>()->Bake();
  // Destroyed at once and not at a later point of the frame, so the temporary arena is gone when
  // the function returns.
  engine::DestroyImmediate(root);
  return baked;
}

}  // namespace Gameplay::Level

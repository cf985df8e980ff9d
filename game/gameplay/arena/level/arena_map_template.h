#pragma once

#include <optional>

#include "engine/core/instantiate.h"
#include "engine/navigation/baked_nav_mesh.h"
#include "game/gameplay/arena/level/arena_map.h"

namespace Gameplay::Level {

// A map's template: the floor on layer "Ground" with its walls and obstacles on layer "Wall",
// the navigation surface over them (given the map's baked mesh; without one, or with one baked
// from other input, its mesh is built when the map is instantiated), the SpawnEnemyPoint with
// its points, the crystal scatterers and the item places.
struct ArenaMapTemplate {
  static constexpr const char* GroundLayer = "Ground";
  static constexpr const char* WallLayer = "Wall";
  static constexpr float WallThickness = 1.0f;

  static engine::Prefab Map(ArenaMap map);
  // The navigation mesh the map's surface builds, to be shipped as its baked mesh: the map is
  // instantiated in the current runtime for it and destroyed again. None when nothing is walkable.
  static std::optional<engine::BakedNavMesh> BakeNavMesh(const ArenaMap& map);
};

}  // namespace Gameplay::Level

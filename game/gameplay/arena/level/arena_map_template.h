#pragma once

#include "engine/core/instantiate.h"
#include "game/gameplay/arena/level/arena_map.h"

namespace Gameplay::Level {

// A map's template: the floor on layer "Ground" with its walls and obstacles on layer "Wall",
// the navigation surface over them (its mesh is built when the map is instantiated), the
// SpawnEnemyPoint with its points, the crystal scatterers and the item places.
struct ArenaMapTemplate {
  static constexpr const char* GroundLayer = "Ground";
  static constexpr const char* WallLayer = "Wall";
  static constexpr float WallThickness = 1.0f;

  static engine::Prefab Map(ArenaMap map);
};

}  // namespace Gameplay::Level

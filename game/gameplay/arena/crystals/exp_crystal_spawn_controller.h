#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "game/gameplay/arena/items/spawn_item_helper.h"

namespace Gameplay::Level {

// Scatters the arena's experience crystals once, when the fight scene starts; the crystals
// become children of this object.
class ExpCrystalSpawnController : public engine::Component {
 public:
  // Set in the scene.
  std::vector<engine::Ref<Item::SpawnItemHelper>> spawnItemHelpers;

  // Every scatterer starts at once; their scattering runs side by side.
  void SpawnItem();

 protected:
  void Start() override { SpawnItem(); }
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(spawnItemHelpers); }
};

}  // namespace Gameplay::Level

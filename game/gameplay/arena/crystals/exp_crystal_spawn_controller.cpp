/*
 * Has each configured helper scatter its items around this object, whose transform it hands over.
 */
#include "game/gameplay/arena/crystals/exp_crystal_spawn_controller.h"

namespace Gameplay::Level {

void ExpCrystalSpawnController::SpawnItem() {
  for (const auto& helper : spawnItemHelpers) helper->RandomSpawnInRadius(owner().transformRef());
}

}  // namespace Gameplay::Level

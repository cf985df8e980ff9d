#pragma once

#include <vector>

#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"

namespace Gameplay::Level {

// How many bots the fight scene places one rarity step above the player, level with it and
// below it.
struct BotCounts {
  int stronger = 1;
  int equal = 3;
  int weaker = 11;
};

// The fight scene: the level loader with the seven arena maps, the spawner with the bot and
// player templates (1 stronger, 3 equal, 11 weaker bots) and the fight camera rig. The screens
// it calls belong to the kept-alive screen root, which is not part of it.
struct FightScene {
  static constexpr int BuildIndex = 3;
  static constexpr const char* Name = "Fight";

  // Registers the scene by its build index; the maps are read from the assets now, so a broken
  // map shows at start-up rather than in a fight.
  static void Register(engine::Runtime& runtime);
  // The same scene over other maps and bot counts (tests, benchmarks).
  static void Register(engine::Runtime& runtime, std::vector<engine::Prefab> maps, BotCounts counts = {});
};

}  // namespace Gameplay::Level

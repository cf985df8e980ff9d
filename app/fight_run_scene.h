#pragma once

#include <ostream>
#include <vector>

#include "engine/core/runtime.h"
#include "game/gameplay/arena/level/arena_map.h"
#include "game/gameplay/arena/level/fight_scene.h"

namespace app {

// What a fight run is made of.
struct FightRunSetup {
  // Where the account goes; none tells nothing.
  std::ostream* account = nullptr;
  // The maps the seed draws from; none: the shipped seven.
  std::vector<Gameplay::Level::ArenaMap> maps;
  Gameplay::Level::BotCounts counts;
  // Whether the autopilot plays the player (otherwise it stands where it is placed).
  bool autopilot = true;
};

// `arena --scene fight`: the fight scene on the map the seed draws, its screens kept alive as
// the game's are, the player played by the autopilot, and the fight told on standard output.
void RegisterFightRunScene(engine::Runtime& runtime, int buildIndex);
void RegisterFightRunScene(engine::Runtime& runtime, int buildIndex, FightRunSetup setup);

}  // namespace app

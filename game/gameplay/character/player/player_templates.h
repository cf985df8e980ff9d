#pragma once

#include "engine/core/instantiate.h"

namespace Gameplay::Character::Player {

// The templates of the player's fighter, built from the data tables in the cache when they are
// instantiated (so the tables must be loaded first).
struct PlayerTemplates {
  // The fight's player: tag "Player", layer "Character"; it waits switched off for the fight's
  // start signal.
  static engine::Prefab Fight();
  // The lobby's display model (isInLobby): never switched off, no tag, no bar, and it stands
  // where it is placed (no locomotion).
  static engine::Prefab Lobby();
};

}  // namespace Gameplay::Character::Player

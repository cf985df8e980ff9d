/*
 * Answers two questions about a fighter from its status: whether it is the given bot, and how much
 * health it has left.
 */
#include "game/gameplay/arena/bots/fighter_checks.h"

#include "game/gameplay/arena/bots/enemy.h"
#include "game/gameplay/arena/bots/enemy_status.h"
#include "game/gameplay/character/status/character_status.h"

namespace Gameplay::Character::Enemy {

bool IsSelf(const Enemy& bot, const ICharacterBase& fighter) {
  return fighter.CharacterStatus()->charId == bot.characterStatus->charId;
}

int RemainingHealth(const ICharacterBase& fighter) {
  const auto status = fighter.CharacterStatus();
  // Health 120 with MinusHealth 50 leaves 70.
  return status->Health - status->MinusHealth;
}

}  // namespace Gameplay::Character::Enemy

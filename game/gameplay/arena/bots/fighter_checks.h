#pragma once

#include "game/gameplay/character/i_character_base.h"

namespace Gameplay::Character::Enemy {

class Enemy;

// Whether `fighter` is the bot itself, told by charId.
bool IsSelf(const Enemy& bot, const ICharacterBase& fighter);
// Health - MinusHealth of the fighter's status.
int RemainingHealth(const ICharacterBase& fighter);

}  // namespace Gameplay::Character::Enemy

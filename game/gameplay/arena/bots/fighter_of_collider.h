#pragma once

#include "engine/physics/collider.h"
#include "game/gameplay/character/i_character_base.h"

namespace Gameplay::Character::Enemy {

class Enemy;

// The fighter whose collider this is, or none unless the collider's object is on layer
// "Character". A fighter's object carries its collider and its fighter contract together.
engine::Ref<ICharacterBase> FighterOfCollider(const engine::Collider& other);
// Whether `fighter` is the bot itself, told by charId.
bool IsSelf(const Enemy& bot, const ICharacterBase& fighter);
// Health - MinusHealth of the fighter's status.
int RemainingHealth(const ICharacterBase& fighter);

}  // namespace Gameplay::Character::Enemy

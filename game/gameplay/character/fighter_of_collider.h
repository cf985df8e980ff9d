#pragma once

#include "engine/physics/collider.h"
#include "game/gameplay/character/i_character_base.h"

namespace Gameplay::Character {

// The layer of every fighter's collider, and of nothing else.
inline constexpr const char* CharacterLayer = "Character";

// The fighter whose collider this is, or none unless the collider's object is on layer
// "Character". A fighter's object carries its collider and its fighter contract together; an
// object on the layer without one is a scene set-up fault, logged as an error.
engine::Ref<ICharacterBase> FighterOfCollider(const engine::Collider& other);

}  // namespace Gameplay::Character

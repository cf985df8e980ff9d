/*
 * Maps a collider to the fighter on its own object; other layers quietly give an empty reference.
 */
#include "game/gameplay/character/fighter_of_collider.h"

#include "engine/core/engine.h"

namespace Gameplay::Character {

engine::Ref<ICharacterBase> FighterOfCollider(const engine::Collider& other) {
  auto& object = other.owner();
  if (object.layer() != engine::Layers::NameToLayer(CharacterLayer)) return {};
  auto fighter = object.GetComponent<ICharacterBase>();
  // Still returns empty, but logs it, since this layer promises a fighter.
  if (!fighter) engine::Log::Error("No fighter on the \"Character\" object " + object.name());
  return fighter;
}

}  // namespace Gameplay::Character

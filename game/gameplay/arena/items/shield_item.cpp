/*
 * Registers the item's shield in the fighter's status, hangs it on the fighter and makes it
 * visible.
 */
#include "game/gameplay/arena/items/shield_item.h"

#include "game/gameplay/character/status/character_status.h"

namespace Gameplay::Item::Shield {

void ShieldItem::ApplyPower(const engine::Ref<Character::ICharacterBase>& fighter) {
  // One shield per fighter: a second one goes with its item.
  if (fighter->CharacterStatus()->shieldOnCharacter) return;
  fighter->CharacterStatus()->shieldOnCharacter = shieldOnCharacterObj;
  auto& shield = shieldOnCharacterObj->transform();
  // The shield has to leave the item here, because OnTriggerEnter destroys the item and what is
  // still under it once ApplyPower returns.
  shield.SetParent(fighter->GetCurrentTransform(), true);
  shield.set_localPosition(glm::vec3(0.0f));
  shieldOnCharacterObj->owner().SetActive(true);
}

void ShieldItem::RemapReferences(const engine::ReferenceMap& map) {
  ItemInFight::RemapReferences(map);
  map.Remap(shieldOnCharacterObj);
}

}  // namespace Gameplay::Item::Shield

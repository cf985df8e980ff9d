#pragma once

#include "game/gameplay/arena/items/item_in_fight.h"
#include "game/gameplay/arena/items/shield_on_character.h"

namespace Gameplay::Item::Shield {

// Puts its shield on the fighter that takes it; the shield absorbs the fighter's next weapon hit.
class ShieldItem : public ItemInFight {
 public:
  // On a hidden child object of the item; set on the template.
  engine::Ref<ShieldOnCharacter> shieldOnCharacterObj;

 protected:
  void ApplyPower(const engine::Ref<Character::ICharacterBase>& fighter) override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace Gameplay::Item::Shield

#pragma once

#include "game/gameplay/arena/items/item_in_fight.h"
#include "game/gameplay/arena/items/double_damage_effect.h"

namespace Gameplay::Item::DoubleDamage {

// Moves its double-damage effect onto the fighter that takes it and starts it.
class DoubleDamageItem : public ItemInFight {
 public:
  // On a child object of the item; set on the template.
  engine::Ref<DoubleDamageEffect> doubleDamageEffect;

 protected:
  void ApplyPower(const engine::Ref<Character::ICharacterBase>& fighter) override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace Gameplay::Item::DoubleDamage

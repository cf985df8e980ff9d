#pragma once

#include "game/gameplay/arena/items/item_in_fight.h"
#include "game/gameplay/arena/items/speed_up_effect.h"

namespace Gameplay::Item::SpeedUp {

// Moves its speed-up effect onto the fighter that takes it and starts it.
class SpeedUpItem : public ItemInFight {
 public:
  // On a child object of the item; set on the template.
  engine::Ref<SpeedUpEffect> speedUpEffect;

 protected:
  void ApplyPower(const engine::Ref<Character::ICharacterBase>& fighter) override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace Gameplay::Item::SpeedUp

#pragma once

#include "game/gameplay/arena/items/item_in_fight.h"

namespace Gameplay::Item::Health {

// Heals the fighter that takes it by 100, never above its maximum.
class HealthItem : public ItemInFight {
 public:
  static constexpr int HealHp = 100;

 protected:
  void ApplyPower(const engine::Ref<Character::ICharacterBase>& fighter) override;
};

}  // namespace Gameplay::Item::Health

#pragma once

#include "game/gameplay/arena/items/timed_fighter_effect.h"

namespace Gameplay::Item::DoubleDamage {

// A running double damage: twice the sword damage and the bazooka's for 7 s; its end restores the
// damage it found.
class DoubleDamageEffect : public TimedFighterEffect {
 public:
  static constexpr int DamageMultiple = 2;

  float realDamage = 0.0f;

  void StartDoubleDamageEffect(const engine::Ref<Character::ICharacterBase>& fighter);

 protected:
  float DurationSeconds() const override;
  void Restore(Character::ICharacterBase& fighter) override;
};

}  // namespace Gameplay::Item::DoubleDamage

#pragma once

#include "game/gameplay/arena/items/timed_fighter_effect.h"

namespace Gameplay::Item::SpeedUp {

// A running speed-up: 1.5 times the speed stat and the speed-up effects for 7 s.
class SpeedUpEffect : public TimedFighterEffect {
 public:
  static constexpr float SpeedMultiple = 1.5f;

  void StartSpeedUpEffect(const engine::Ref<Character::ICharacterBase>& fighter);

 protected:
  float DurationSeconds() const override;
  void Restore(Character::ICharacterBase& fighter) override;
};

}  // namespace Gameplay::Item::SpeedUp

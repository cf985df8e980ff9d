#pragma once

#include "game/gameplay/arena/bots/states/enemy_base_state.h"

namespace Gameplay::Character::Enemy::StateMachine {

// Does nothing; no transition leads here.
class DeathState : public IgnoresTriggers {
 public:
  void EnterState(Enemy& /*enemyController*/) override {}
  void UpdateState(Enemy& /*enemyController*/) override {}
  void ExitState(Enemy& /*enemyController*/) override {}
  std::string ToString() const override { return "Gameplay.Character.Enemy.StateMachine.DeathState"; }
};

}  // namespace Gameplay::Character::Enemy::StateMachine

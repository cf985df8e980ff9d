#pragma once

#include "game/gameplay/arena/bots/states/enemy_base_state.h"

namespace Gameplay::Character::Enemy::StateMachine {

// The bot stops and queues an attack; at its next update it queues another and then chases a
// target no stronger than itself, or roams away from a stronger one.
class AttackState : public IgnoresTriggers {
 public:
  void EnterState(Enemy& enemyController) override;
  void UpdateState(Enemy& enemyController) override;
  void ExitState(Enemy& /*enemyController*/) override {}
  std::string ToString() const override { return "Gameplay.Character.Enemy.StateMachine.AttackState"; }
};

}  // namespace Gameplay::Character::Enemy::StateMachine

#pragma once

#include <glm/vec3.hpp>

#include "engine/core/engine.h"
#include "game/gameplay/arena/bots/states/enemy_base_state.h"

namespace Gameplay::Character::Enemy::StateMachine {

// Heads for the target's position every frame; back to roaming once the target is gone.
class ChaseEnemyState : public IgnoresTriggers {
 public:
  static constexpr double GiveUpSeconds = 6.0;

  glm::vec3 targetPos{0.0f};

  void EnterState(Enemy& /*enemyController*/) override {}
  void UpdateState(Enemy& enemyController) override;
  void ExitState(Enemy& enemyController) override;
  std::string ToString() const override { return "Gameplay.Character.Enemy.StateMachine.ChaseEnemyState"; }

  // Offered: roaming again after GiveUpSeconds. Nothing starts it.
  static engine::Routine WaitToSwitchState(Enemy& enemyController);

 private:
  engine::RoutineHandle switchRoutine_;
};

}  // namespace Gameplay::Character::Enemy::StateMachine

#pragma once

#include <glm/vec3.hpp>

#include "engine/core/engine.h"
#include "game/gameplay/arena/bots/states/enemy_base_state.h"

namespace Gameplay::Character::Enemy::StateMachine {

// Physics throws the bot: its agent is off and its root on layer "Default" (so no sight, attack
// range, hit box, crystal or item notices it) until the body has slowed down; then it is restored
// and chases its target, the fighter that hit it.
class KnockedBackState : public IgnoresTriggers {
 public:
  // The body counts as at rest below this speed.
  static constexpr float RestSpeed = 0.1f;

  void EnterState(Enemy& enemyController) override;
  void UpdateState(Enemy& /*enemyController*/) override {}
  void ExitState(Enemy& enemyController) override;
  std::string ToString() const override { return "Gameplay.Character.Enemy.StateMachine.KnockedBackState"; }

  engine::Routine ApplyKnowBack(Enemy& enemyController, glm::vec3 force);

 private:
  // Layer "Character", body at rest and kinematic, agent placed where the bot stands and on.
  static void Restore(Enemy& enemyController);

  engine::RoutineHandle knockBackRoutine_;
};

}  // namespace Gameplay::Character::Enemy::StateMachine

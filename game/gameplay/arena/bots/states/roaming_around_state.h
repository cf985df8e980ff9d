#pragma once

#include "engine/core/engine.h"
#include "game/gameplay/arena/bots/states/enemy_base_state.h"

namespace engine {
class NavMeshAgent;
}

namespace Gameplay::Character::Enemy::StateMachine {

// Walks to random points near the bot, a new one whenever it comes within ArrivalDistance.
// Entering forgets the target.
class RoamingAroundState : public IgnoresTriggers {
 public:
  static constexpr float ArrivalDistance = 2.0f;

  void EnterState(Enemy& enemyController) override;
  void UpdateState(Enemy& enemyController) override;
  void ExitState(Enemy& enemyController) override;
  std::string ToString() const override { return "Gameplay.Character.Enemy.StateMachine.RoamingAroundState"; }

  // The agent heads for a point drawn uniformly on the horizontal disc of `radius` around
  // currentPos, at its height.
  static void RandomNavmeshLocation(const engine::Transform& currentPos, engine::NavMeshAgent& agent, float radius);
  // Waits for the end of one frame.
  static engine::Routine CheckEnemyAround(Enemy& enemyController);

 private:
  engine::RoutineHandle checkRoutine_;
};

}  // namespace Gameplay::Character::Enemy::StateMachine

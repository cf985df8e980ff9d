/*
 * Steers the bot towards its target, or hands over to roaming when the target is gone.
 */
#include "game/gameplay/arena/bots/states/chase_enemy_state.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "game/gameplay/arena/bots/enemy.h"

namespace Gameplay::Character::Enemy::StateMachine {

void ChaseEnemyState::UpdateState(Enemy& enemyController) {
  if (TargetIsGone(enemyController)) {
    enemyController.SwitchState(enemyController.RoamingAroundState);
    // Without this return, the code below would use a target that may be null.
    return;
  }
  // Read again at each update, since the target moves.
  targetPos = enemyController.target->GetCurrentTransform()->position();
  enemyController.navMeshAgent->SetDestination(targetPos);
}

void ChaseEnemyState::ExitState(Enemy& enemyController) {
  // Otherwise the agent would keep walking to the last destination in the next state.
  StopAgent(enemyController);
  enemyController.StopCoroutine(switchRoutine_);
}

engine::Routine ChaseEnemyState::WaitToSwitchState(Enemy& enemyController) {
  co_await engine::WaitForSeconds(GiveUpSeconds);
  enemyController.SwitchState(enemyController.RoamingAroundState);
}

}  // namespace Gameplay::Character::Enemy::StateMachine

/*
 * Gives the bot's states two shared helpers: a target check and a way to halt the agent.
 */
#include "game/gameplay/arena/bots/states/enemy_base_state.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "game/gameplay/arena/bots/enemy.h"

namespace Gameplay::Character::Enemy::StateMachine {

bool EnemyBaseState::TargetIsGone(const Enemy& enemyController) {
  const auto& target = enemyController.target;
  if (!target) return true;
  const auto placement = target->GetCurrentTransform();
  // activeInHierarchy is also false when only a parent is switched off.
  return !placement || !placement->owner().activeInHierarchy();
}

void EnemyBaseState::StopAgent(Enemy& enemyController) {
  const auto& agent = enemyController.navMeshAgent;
  // The null test must come first; the other two guard ResetPath.
  if (agent && agent->isActiveAndEnabled() && agent->isOnNavMesh()) agent->ResetPath();
}

}  // namespace Gameplay::Character::Enemy::StateMachine

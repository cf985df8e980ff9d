/*
 * Keeps a bot wandering: entering picks a first destination, and each update picks another once
 * the remaining distance is within the arrival limit. Entering also starts a coroutine, whose
 * handle is kept so that leaving can stop it.
 */
#include "game/gameplay/arena/bots/states/roaming_around_state.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/gameplay/arena/bots/enemy.h"

namespace Gameplay::Character::Enemy::StateMachine {

void RoamingAroundState::EnterState(Enemy& enemyController) {
  enemyController.target = {};
  RandomNavmeshLocation(enemyController.transform(), *enemyController.navMeshAgent, enemyController.RandomMoveRadius);
  checkRoutine_ = enemyController.StartCoroutine(CheckEnemyAround(enemyController));
}

void RoamingAroundState::UpdateState(Enemy& enemyController) {
  auto& agent = *enemyController.navMeshAgent;
  if (agent.remainingDistance() <= ArrivalDistance) {
    RandomNavmeshLocation(enemyController.transform(), agent, enemyController.RandomMoveRadius);
  }
}

void RoamingAroundState::ExitState(Enemy& enemyController) { enemyController.StopCoroutine(checkRoutine_); }

void RoamingAroundState::RandomNavmeshLocation(const engine::Transform& currentPos, engine::NavMeshAgent& agent,
                                               float radius) {
  const glm::vec2 c = engine::Random::insideUnitCircle();
  const glm::vec3 at = currentPos.position();
  // The disc's second coordinate goes to z, since y is up. With radius 10 and a draw of (0.5,
  // -0.2), a bot at (3, 0, 4) heads for (8, 0, 2).
  agent.SetDestination({at.x + c.x * radius, at.y, at.z + c.y * radius});
}

engine::Routine RoamingAroundState::CheckEnemyAround(Enemy& /*enemyController*/) {
  co_await engine::WaitForEndOfFrame();
}

}  // namespace Gameplay::Character::Enemy::StateMachine

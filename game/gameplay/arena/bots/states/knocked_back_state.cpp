/*
 * Runs a knock-back as a single coroutine. Entering starts it with the force stored on the bot; it
 * hands the body over from the nav agent to physics, watches the speed, then restores the bot and
 * switches to the chase state. Leaving stops the coroutine and restores as well, so a throw cut
 * short ends in the same condition as a finished one.
 */
#include "game/gameplay/arena/bots/states/knocked_back_state.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "game/gameplay/arena/bots/enemy.h"
#include "game/gameplay/character/fighter_of_collider.h"

namespace Gameplay::Character::Enemy::StateMachine {

namespace {
constexpr const char* kDefaultLayer = "Default";
}  // namespace

void KnockedBackState::EnterState(Enemy& enemyController) {
  knockBackRoutine_ = enemyController.StartCoroutine(ApplyKnowBack(enemyController, enemyController.knockBackForce));
}

void KnockedBackState::ExitState(Enemy& enemyController) {
  engine::Log::Info("exit KnockedBackState");
  enemyController.StopCoroutine(knockBackRoutine_);
  Restore(enemyController);
}

engine::Routine KnockedBackState::ApplyKnowBack(Enemy& enemyController, glm::vec3 force) {
  co_await engine::NextFrame();
  enemyController.owner().set_layer(kDefaultLayer);
  // The agent goes off before the body turns dynamic, so the two do not both move the bot.
  if (enemyController.navMeshAgent) enemyController.navMeshAgent->set_enabled(false);
  auto& body = *enemyController.rb;
  body.set_isKinematic(false);
  body.set_velocity(glm::vec3(0.0f));
  body.AddForce(force, engine::ForceMode::Force);
  // The velocity was just zeroed, so testing the speed before a physics step has applied the force
  // would end the wait at once.
  co_await engine::WaitForFixedUpdate();
  while (body.speed() >= RestSpeed) co_await engine::NextFrame();
  Restore(enemyController);
  co_await engine::NextFrame();
  enemyController.SwitchState(enemyController.ChaseEnemyState);
}

void KnockedBackState::Restore(Enemy& enemyController) {
  enemyController.owner().set_layer(CharacterLayer);
  if (auto& body = enemyController.rb) {
    body->set_velocity(glm::vec3(0.0f));
    body->set_angularVelocity(glm::vec3(0.0f));
    body->set_isKinematic(true);
  }
  if (auto& agent = enemyController.navMeshAgent) {
    agent->set_enabled(true);
    if (agent->isActiveAndEnabled()) agent->Warp(enemyController.transform().position());
  }
}

}  // namespace Gameplay::Character::Enemy::StateMachine

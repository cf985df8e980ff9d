#pragma once

#include <string>

#include "engine/core/engine.h"

namespace engine {
class Collider;
}
namespace Gameplay::Character::Enemy {
class Enemy;
}

namespace Gameplay::Character::Enemy::StateMachine {

// One state of a bot's behaviour. The bot owns one object of each state for its whole life,
// calls the running state's update once per frame and forwards trigger entries and stays to it.
class EnemyBaseState {
 public:
  virtual ~EnemyBaseState() = default;

  virtual void EnterState(Enemy& enemyController) = 0;
  virtual void UpdateState(Enemy& enemyController) = 0;
  virtual void ExitState(Enemy& enemyController) = 0;
  virtual void OnTriggerEnter(Enemy& enemyController, const engine::Ref<engine::Collider>& other) = 0;
  virtual void OnTriggerStay(Enemy& enemyController, const engine::Ref<engine::Collider>& other) = 0;
  virtual void OnTriggerExit(Enemy& enemyController, const engine::Ref<engine::Collider>& other) = 0;

  // The state's full class name, as the bot's sight writes it to the log.
  virtual std::string ToString() const = 0;

 protected:
  EnemyBaseState() = default;
  EnemyBaseState(const EnemyBaseState&) = default;
  EnemyBaseState& operator=(const EnemyBaseState&) = default;

  // No target, its object destroyed, or the object of its placement inactive (a dead player).
  static bool TargetIsGone(const Enemy& enemyController);
  // Drops the agent's path; an agent that cannot take path calls (switched off) has none.
  static void StopAgent(Enemy& enemyController);
};

// The three trigger operations of a state that ignores trigger contacts.
class IgnoresTriggers : public EnemyBaseState {
 public:
  void OnTriggerEnter(Enemy&, const engine::Ref<engine::Collider>&) override {}
  void OnTriggerStay(Enemy&, const engine::Ref<engine::Collider>&) override {}
  void OnTriggerExit(Enemy&, const engine::Ref<engine::Collider>&) override {}
};

}  // namespace Gameplay::Character::Enemy::StateMachine

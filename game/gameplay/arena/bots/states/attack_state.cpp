/*
 * Runs the bot's attack: one strike is queued on entry and one at the next update, which then
 * picks the following state by comparing health.
 */
#include "game/gameplay/arena/bots/states/attack_state.h"

#include "game/gameplay/arena/bots/enemy.h"
#include "game/gameplay/arena/bots/fighter_checks.h"
#include "game/gameplay/arena/bots/enemy_use_weapon_controller.h"

namespace Gameplay::Character::Enemy::StateMachine {

void AttackState::EnterState(Enemy& enemyController) {
  StopAgent(enemyController);
  enemyController.enemyUseWeaponController->EnemyAttack();
}

void AttackState::UpdateState(Enemy& enemyController) {
  // Checked first, because the comparison below dereferences the target.
  if (TargetIsGone(enemyController)) {
    enemyController.SwitchState(enemyController.RoamingAroundState);
    return;
  }
  enemyController.enemyUseWeaponController->EnemyAttack();
  // A tie counts as strong enough: 60 against 60 chases, 40 against 60 roams.
  if (RemainingHealth(enemyController) >= RemainingHealth(*enemyController.target)) {
    enemyController.SwitchState(enemyController.ChaseEnemyState);
  } else {
    enemyController.SwitchState(enemyController.RoamingAroundState);
  }
}

}  // namespace Gameplay::Character::Enemy::StateMachine

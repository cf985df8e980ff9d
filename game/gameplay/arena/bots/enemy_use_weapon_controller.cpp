/*
 * Answers each attack request with a coroutine that waits a random 0.1 to 1 second and then calls
 * the inherited Attack.
 */
#include "game/gameplay/arena/bots/enemy_use_weapon_controller.h"

#include "engine/core/random.h"

namespace Gameplay::Character::Enemy::Weapon::Sword {

void EnemyUseWeaponController::EnemyAttack() { attackRoutine_ = StartCoroutine(AttackAfterDelay()); }

engine::Routine EnemyUseWeaponController::AttackAfterDelay() {
  // The delay is drawn anew for each request.
  co_await engine::WaitForSeconds(engine::Random::Range(MinAttackDelay, MaxAttackDelay));
  Attack();
}

}  // namespace Gameplay::Character::Enemy::Weapon::Sword

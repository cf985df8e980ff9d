#pragma once

#include "engine/core/engine.h"
#include "game/gameplay/character/weapons/use_weapon_controller.h"

namespace Gameplay::Character::Enemy::Weapon::Sword {

// A bot's weapon user: each request strikes once after a short random pause. Requests do not
// cancel each other; switching the controller off stops the latest.
class EnemyUseWeaponController : public Gameplay::Character::Player::Weapon::Sword::UseWeaponController {
 public:
  static constexpr float MinAttackDelay = 0.1f;
  static constexpr float MaxAttackDelay = 1.0f;

  void EnemyAttack();

 protected:
  void OnDisable() override { StopCoroutine(attackRoutine_); }

 private:
  engine::Routine AttackAfterDelay();

  engine::RoutineHandle attackRoutine_;
};

}  // namespace Gameplay::Character::Enemy::Weapon::Sword

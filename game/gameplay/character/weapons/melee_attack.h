#pragma once

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "game/gameplay/character/weapons/i_weapon.h"

namespace Gameplay::Character::Player::Weapon::Sword {

class AttackEventMethod;

// The sword: each accepted attack plays the next step of a three-strike combo and locks further
// attacks until the swing is over. A moving fighter swings with the upper body, a standing one
// with the full body. Requests during a swing are dropped, not queued.
class MeleeAttack : public engine::Component, public IWeapon {
 public:
  // Seconds within which the next attack continues the combo.
  static constexpr float TimeResetCombo = 3.0f;

  engine::Ref<engine::Animator> animator;
  // The blade's switch, turned off when a swing ends without reaching its InActiveDamage event.
  engine::Ref<AttackEventMethod> attackEventMethod;
  float timeAttack = 0.0f;
  int attackCount = 0;
  int currentAnimLayer = 0;
  bool canAttack = true;

  void Attack() override;
  // The lock's wait, once per frame: it ends when neither layer plays "Attack" any more.
  engine::Routine WaitToAttackAgain();

 protected:
  void Start() override { canAttack = true; }
  // Before each physics step: a swing cut short by a hit reaction on its layer stops cutting.
  void FixedUpdate() override;
  // Switched off mid-swing (the fighter's death): the lock's wait is gone, so the lock ends here.
  void OnDisable() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  bool PlaysAttack(int layer) const;
  void SheatheBlade();
  void EndLock();
};

}  // namespace Gameplay::Character::Player::Weapon::Sword

/*
 * Runs one sword swing at a time. Attack picks the layer and combo step, clears canAttack and
 * starts a coroutine that waits for the animation to end. The lock is released through EndLock,
 * either by that coroutine or by OnDisable.
 */
#include "game/gameplay/character/weapons/melee_attack.h"

#include "game/data/common_data.h"
#include "game/gameplay/character/weapons/attack_event_method.h"

namespace Gameplay::Character::Player::Weapon::Sword {

namespace {
using Layers = CommonData::ConstCharacterAnimationLayer;
using Names = CommonData::ConstCharacterAnimationName;
}  // namespace

bool MeleeAttack::PlaysAttack(int layer) const {
  return animator->GetCurrentAnimatorStateInfo(layer).IsName(Names::Attack);
}

void MeleeAttack::Attack() {
  if (!isActiveAndEnabled() || !canAttack) return;

  const bool moving = animator->GetFloat("Speed") > 0.0f;
  animator->SetLayerWeight(Layers::UpperBodyLayer, moving ? 1.0f : 0.0f);
  currentAnimLayer = moving ? Layers::UpperBodyLayer : Layers::FullBodyLayer;

  const float now = engine::Time::time();
  // Quick attacks count 1, 2, 3 and then 1 again, as 3 % 3 + 1 is 1; a gap of 3 s or more restarts
  // at 1.
  attackCount = now - timeAttack < TimeResetCombo ? attackCount % 3 + 1 : 1;

  animator->Play(Names::Attack, currentAnimLayer, 0.0f);
  animator->SetFloat("AttackCount", static_cast<float>(attackCount));
  timeAttack = now;
  canAttack = false;
  StartCoroutine(WaitToAttackAgain());
}

engine::Routine MeleeAttack::WaitToAttackAgain() {
  co_await engine::WaitUntil([this] {
    // A lost animator also ends the wait, so the lambda never queries an empty reference.
    return !animator || (!PlaysAttack(Layers::FullBodyLayer) && !PlaysAttack(Layers::UpperBodyLayer));
  });
  if (animator) EndLock();
}

void MeleeAttack::FixedUpdate() {
  // Only the blade is switched off here; the attack lock stays until the coroutine finds both
  // layers finished.
  if (!canAttack && animator && !PlaysAttack(currentAnimLayer)) SheatheBlade();
}

void MeleeAttack::OnDisable() {
  if (!canAttack) EndLock();
}

void MeleeAttack::SheatheBlade() {
  if (attackEventMethod) attackEventMethod->InActiveDamage();
}

void MeleeAttack::EndLock() {
  SheatheBlade();
  canAttack = true;
  currentAnimLayer = Layers::FullBodyLayer;
  // Gives the upper body back to the layers below once the swing is over.
  if (animator) animator->SetLayerWeight(Layers::UpperBodyLayer, 0.0f);
}

void MeleeAttack::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(animator);
  map.Remap(attackEventMethod);
}

}  // namespace Gameplay::Character::Player::Weapon::Sword

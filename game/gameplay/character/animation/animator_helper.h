#pragma once

#include "engine/animation/animator.h"
#include "engine/core/engine.h"

namespace Gameplay::Character::Player {

// Owns a fighter's animation state machine: the locomotion blend, the hit reaction on the upper
// body, the swap to the bazooka's animation set and the death clips.
class AnimatorHelper : public engine::Component {
 public:
  // Rate of the locomotion smoothing per second.
  static constexpr float SpeedChangeRate = 10.0f;

  // Set on the template.
  engine::Ref<engine::Animator> currentAnimator;
  engine::AnimatorControllerPtr swordAnimatorController;
  engine::AnimatorControllerPtr bazookaAnimatorController;

  float animationBlend = 0.0f;
  int animIDSpeed = 0;
  int animIDMotionSpeed = 0;

  void AssignAnimationIDs();
  void UseBazookaAnimatorController(bool isUseBazooka);
  // One step of the locomotion blend toward targetSpeed; "Speed" is 0 exactly when the target is.
  void PlayRunAnim(float targetSpeed);
  // The upper body plays one of the two hit clips; its weight returns to 0 when it is done.
  void PlayGetHitAnim();
  // Waits, a frame at a time, until the upper body is back in "IdleWalkRun" or the animator is
  // gone, then sets the upper body's weight back to 0.
  engine::Routine WaitToAttackAgain();
  void PlayDeadAnim();

 protected:
  void Awake() override { AssignAnimationIDs(); }
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace Gameplay::Character::Player

#pragma once

#include "engine/animation/animator_controller.h"

namespace Gameplay::Character::Player {

// The fighters' two animation sets, shared by every animator that plays them. Both have the
// full-body layer 0 and the upper-body layer 1 with the same state names, and the floats
// "Speed", "MotionSpeed" and "AttackCount". An attack lasts 0.8 s; its blade cuts from 0.2 s to
// 0.5 s (the "ActiveDamage" and "InActiveDamage" events), so the cut always spans a fixed step.
class FighterAnimatorControllers {
 public:
  static const engine::AnimatorControllerPtr& Sword();
  static const engine::AnimatorControllerPtr& Bazooka();

  static constexpr float kAttackLength = 0.8f;
  static constexpr float kHitReactionLength = 0.5f;
};

}  // namespace Gameplay::Character::Player

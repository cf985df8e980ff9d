/*
 * Drives a fighter's animator: a smoothed run blend on every step, and one-shot hit and death
 * clips. The parameter ids are 0 until Awake has hashed them, so PlayRunAnim has to come after it.
 */
#include "game/gameplay/character/animation/animator_helper.h"

#include <array>

#include "engine/core/instantiate.h"
#include "engine/core/math.h"
#include "game/core/random_util.h"
#include "game/data/common_data.h"

namespace Gameplay::Character::Player {
namespace {

using Layers = CommonData::ConstCharacterAnimationLayer;
using Names = CommonData::ConstCharacterAnimationName;

constexpr float kBlendFloor = 0.01f;

}  // namespace

void AnimatorHelper::AssignAnimationIDs() {
  animIDSpeed = engine::Animator::StringToHash("Speed");
  animIDMotionSpeed = engine::Animator::StringToHash("MotionSpeed");
}

void AnimatorHelper::UseBazookaAnimatorController(bool isUseBazooka) {
  currentAnimator->set_runtimeAnimatorController(isUseBazooka ? bazookaAnimatorController
                                                              : swordAnimatorController);
}

void AnimatorHelper::PlayRunAnim(float targetSpeed) {
  // At 0.02 s a frame t is 0.2, so from 0 toward 5 the blend goes 1.0, then 1.8. Frames of 0.1 s
  // or more clamp to 1 and land on the target without overshooting.
  const float t = engine::math::Clamp01(engine::Time::deltaTime() * SpeedChangeRate);
  float blend = animationBlend + (targetSpeed - animationBlend) * t;
  // The blend only closes a share of the gap each step, so a small remainder is cut to 0.
  if (blend < kBlendFloor) blend = 0.0f;
  animationBlend = blend;
  currentAnimator->SetFloat(animIDSpeed, targetSpeed == 0.0f ? 0.0f : animationBlend);
  currentAnimator->SetFloat(animIDMotionSpeed, 1.0f);
}

void AnimatorHelper::PlayGetHitAnim() {
  currentAnimator->SetLayerWeight(Layers::UpperBodyLayer, 1.0f);
  const char* clip = Utils::RandomUtil::RandomBoolean() ? Names::HitDamage01 : Names::HitDamage02;
  currentAnimator->Play(clip, Layers::UpperBodyLayer, 0.0f);
  // A further hit starts another wait; they end on the same condition and write the same weight.
  StartCoroutine(WaitToAttackAgain());
}

engine::Routine AnimatorHelper::WaitToAttackAgain() {
  co_await engine::WaitUntil([this] {
    return !currentAnimator ||
           currentAnimator->GetCurrentAnimatorStateInfo(Layers::UpperBodyLayer).IsName(Names::IdleWalkRun);
  });
  if (currentAnimator) currentAnimator->SetLayerWeight(Layers::UpperBodyLayer, 0.0f);
}

void AnimatorHelper::PlayDeadAnim() {
  static constexpr std::array<const char*, 3> kDeaths{Names::Death01, Names::Death02, Names::Death03};
  // The random index must stay within 0 to 2.
  currentAnimator->Play(kDeaths[static_cast<std::size_t>(Utils::RandomUtil::GetRandomValueInRange(0, 3))]);
}

void AnimatorHelper::RemapReferences(const engine::ReferenceMap& map) { map.Remap(currentAnimator); }

}  // namespace Gameplay::Character::Player

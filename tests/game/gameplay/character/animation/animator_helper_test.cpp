/*
 * Checks how AnimatorHelper turns movement, hits, deaths and a weapon change into animator
 * parameters, states and layer weights. The fixture puts an Animator and the helper on one object,
 * links them by hand and runs a frame before the test begins. Random clip choices are scripted, so
 * the expected clip is known.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "game/core/random_util.h"
#include "game/gameplay/character/animation/animator_helper.h"
#include "game/gameplay/character/animation/fighter_animator_controllers.h"

namespace {

using engine::GameObject;
using engine::Ref;
using Gameplay::Character::Player::AnimatorHelper;
using Gameplay::Character::Player::FighterAnimatorControllers;

// Hit reactions play on this layer, while the death clip is looked for on layer 0.
constexpr int kUpperBody = 1;

class AnimatorHelperTest : public ::testing::Test {
 protected:
  AnimatorHelperTest() {
    auto object = GameObject::Create("Fighter");
    animator = object->AddComponent<engine::Animator>(FighterAnimatorControllers::Sword());
    helper = object->AddComponent<AnimatorHelper>();
    helper->currentAnimator = animator;
    helper->swordAnimatorController = FighterAnimatorControllers::Sword();
    helper->bazookaAnimatorController = FighterAnimatorControllers::Bazooka();
    runtime.Step();
  }

  engine::Runtime runtime;  // 60 frames per second: one blend step covers 1/6 of the way
  Ref<engine::Animator> animator;
  Ref<AnimatorHelper> helper;
};

TEST_F(AnimatorHelperTest, RunBlendEasesTowardTheTargetAndZeroStopsAtOnce) {
  struct Step {
    float target;
    float speed;
  };
  // From 0 toward 6: 1, then 1 + 5/6. A target of 0 writes 0 whatever the blend. A blend
  // below 0.01 counts as 0, so a small target keeps "Speed" at 0.
  const Step steps[] = {{6.0f, 1.0f}, {6.0f, 1.0f + 5.0f / 6.0f}, {0.0f, 0.0f}};
  for (const Step& step : steps) {
    // No frame runs between the calls, so each call by itself moves the blend one sixth of the
    // way.
    helper->PlayRunAnim(step.target);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), step.speed) << "target " << step.target;
    EXPECT_EQ(animator->GetFloat("MotionSpeed"), 1.0f);
  }
  // The zero target stopped "Speed" but only eased the blend, from 11/6 to about 1.53.
  EXPECT_GT(helper->animationBlend, 0.0f);

  helper->animationBlend = 0.0f;
  // 0.05 / 6 is about 0.0083, below the limit of 0.01, so the blend is dropped to 0. The 0.06
  // further down gives 0.01, which just counts.
  helper->PlayRunAnim(0.05f);
  EXPECT_EQ(helper->animationBlend, 0.0f);
  EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
  helper->PlayRunAnim(0.06f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.01f);
}

TEST_F(AnimatorHelperTest, HitReactionPlaysOnTheUpperBodyAndItsWeightReturnsToZero) {
  // One draw per hit: the 1 gives Hit_damage_01 and the 0 gives Hit_damage_02.
  Utils::RandomUtil::random().Script({1, 0});
  helper->PlayGetHitAnim();
  EXPECT_EQ(animator->GetLayerWeight(kUpperBody), 1.0f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(kUpperBody).IsName("Hit_damage_01"));

  runtime.RunSeconds(0.3);
  // A second hit restarts the clip; both waits end when it is over.
  helper->PlayGetHitAnim();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(kUpperBody).IsName("Hit_damage_02"));
  // The first hit is now 0.2 s past its own full length, while the second has 0.1 s to go. A
  // weight still at 1 shows that the first wait does not cut the second short.
  runtime.RunSeconds(FighterAnimatorControllers::kHitReactionLength - 0.1);
  EXPECT_EQ(animator->GetLayerWeight(kUpperBody), 1.0f);
  runtime.RunSeconds(0.2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(kUpperBody).IsName("IdleWalkRun"));
  EXPECT_EQ(animator->GetLayerWeight(kUpperBody), 0.0f);
}

TEST_F(AnimatorHelperTest, DeathClipIsDrawnAmongTheThree) {
  // Death clips draw from rd(), not from the random() used for hits. Counting from zero, 2 is the
  // third clip.
  Utils::RandomUtil::rd().Script({2});
  helper->PlayDeadAnim();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Death_03"));
}

TEST_F(AnimatorHelperTest, BazookaSetReplacesTheSwordSet) {
  helper->UseBazookaAnimatorController(true);
  EXPECT_EQ(animator->runtimeAnimatorController(), FighterAnimatorControllers::Bazooka());
  // Switching back is checked too, since the helper has to restore the set the fighter began with.
  helper->UseBazookaAnimatorController(false);
  EXPECT_EQ(animator->runtimeAnimatorController(), FighterAnimatorControllers::Sword());
}

}  // namespace

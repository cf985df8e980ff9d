/*
 * Checks the timing of a sword swing: the combo counter, the lock against presses during a swing,
 * the choice of animation layer and the span in which the blade cuts. Presses go through the
 * weapon controller to MeleeAttack, and the results are read from the animator's parameters, layer
 * weights and states. The blade is driven by events in the attack clip, so tests must step frames
 * to reach the cut or the end of the swing. The last two tests break a swing off midway and expect
 * the fighter to be ready again.
 */
#include "engine/render/trail_renderer.h"
#include "game/data/common_data.h"
#include "game/gameplay/character/animation/animator_helper.h"
#include "game/gameplay/character/weapons/attack_event_method.h"
#include "game/gameplay/character/weapons/character_deal_damage_hit_box.h"
#include "game/gameplay/character/animation/fighter_animator_controllers.h"
#include "game/gameplay/character/weapons/melee_attack.h"
#include "game/gameplay/character/weapons/use_weapon_controller.h"
#include "tests/game/gameplay/character/player_arena_fixture.h"

namespace player_testing {
namespace {

using CommonData::ConstCharacterAnimationLayer;
using engine::Ref;
using Gameplay::Character::Player::FighterAnimatorControllers;
using Gameplay::Character::Player::Weapon::Sword::MeleeAttack;

// The player's sword, standing alone on the stage before the fight (the locomotion is off, so
// the test sets "Speed" itself).
class MeleeAttackTest : public PlayerArenaTest {
 protected:
  void SetUp() override {
    BuildArena();
    player = SpawnPlayer();
    melee = player->useWeaponController->meleeAttack;
    animator = melee->animator;
  }

  void Attack() { player->useWeaponController->Attack(); }
  int AttackCount() const { return static_cast<int>(animator->GetFloat("AttackCount")); }
  bool Swings(int layer) const { return animator->GetCurrentAnimatorStateInfo(layer).IsName("Attack"); }
  // Either sign counts as cutting, the hit volume being active or the trail emitting. A check that
  // the blade does not cut therefore demands that both are off.
  bool BladeCuts() const {
    return melee->attackEventMethod->characterDealDamageHitBox->owner().activeSelf() ||
           melee->attackEventMethod->xWeaponTrailObj->emitting();
  }
  // Until the blade cuts, a few frames into the swing.
  void RunIntoTheCut() {
    for (int frame = 0; frame < 60 && !BladeCuts(); ++frame) runtime.Step();
    ASSERT_TRUE(BladeCuts());
  }
  // The two extra frames let the end of the swing be processed after the clip's length has passed.
  void RunOutTheSwing() { RunFor(FighterAnimatorControllers::kAttackLength + 2 * kFrame); }

  Ref<Gameplay::Character::Player::Player> player;
  Ref<MeleeAttack> melee;
  Ref<engine::Animator> animator;
};

// The counter runs 1, 2, 3 and wraps to 1. After five attacks it stands at 2, so a sixth in time
// would give 3; getting 1 after the wait shows that the combo was reset.
TEST_F(MeleeAttackTest, AttacksWithinThreeSecondsRunTheComboAndALaterOneStartsIt) {
  std::vector<int> steps;
  for (int i = 0; i < 5; ++i) {
    Attack();
    steps.push_back(AttackCount());
    RunOutTheSwing();
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 1, 2}));

  RunFor(MeleeAttack::TimeResetCombo);
  Attack();
  EXPECT_EQ(AttackCount(), 1);
}

// A press during a swing is neither counted nor kept for later: the counter stays at 1, the clip
// does not jump back, and the next accepted press gives 2, not 3.
TEST_F(MeleeAttackTest, APressDuringASwingIsDropped) {
  Attack();
  runtime.RunFrames(10);
  const float into = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  Attack();
  EXPECT_EQ(AttackCount(), 1);
  EXPECT_FALSE(melee->canAttack);
  EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, into);  // not restarted

  RunOutTheSwing();
  EXPECT_TRUE(melee->canAttack);
  Attack();
  EXPECT_EQ(AttackCount(), 2);
}

// Layer 1 carries the upper body and has weight only for a swing on the move, so the legs can keep
// running. The weight must return to 0 afterwards, or the layer would still cover the standing
// swing on layer 0.
TEST_F(MeleeAttackTest, AMovingFighterSwingsWithTheUpperBodyAndAStandingOneWithTheFullBody) {
  animator->SetFloat("Speed", 2.0f);
  Attack();
  EXPECT_EQ(melee->currentAnimLayer, ConstCharacterAnimationLayer::UpperBodyLayer);
  EXPECT_EQ(animator->GetLayerWeight(1), 1.0f);
  EXPECT_TRUE(Swings(1));
  EXPECT_FALSE(Swings(0));
  RunOutTheSwing();
  EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);  // the lock's end

  animator->SetFloat("Speed", 0.0f);
  Attack();
  EXPECT_EQ(melee->currentAnimLayer, ConstCharacterAnimationLayer::FullBodyLayer);
  EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
  EXPECT_TRUE(Swings(0));
}

TEST_F(MeleeAttackTest, TheBladeCutsBetweenTheClipEventsOnly) {
  EXPECT_FALSE(BladeCuts());  // the hit volume switches itself off at its start
  Attack();
  RunIntoTheCut();
  EXPECT_EQ(Plays(CommonData::ConstSfxName::SfxSword), 1);
  RunOutTheSwing();
  EXPECT_FALSE(BladeCuts());
}

// Moving puts the swing on the upper body layer, where the hit reaction plays as well. The
// reaction cuts the swing short, so the blade and the lock must be released without the swing
// playing out.
TEST_F(MeleeAttackTest, AHitReactionOnTheSwingingLayerStopsTheCut) {
  animator->SetFloat("Speed", 2.0f);
  Attack();
  RunIntoTheCut();

  player->animatorHelper->PlayGetHitAnim();
  runtime.Step();
  EXPECT_FALSE(BladeCuts());
  EXPECT_TRUE(melee->canAttack);
}

TEST_F(MeleeAttackTest, AFighterSwitchedOffMidSwingComesBackWithTheBladeDownAndReady) {
  Attack();
  RunIntoTheCut();

  player->owner().SetActive(false);
  runtime.RunFrames(3);
  player->owner().SetActive(true);
  runtime.Step();
  EXPECT_FALSE(BladeCuts());
  EXPECT_TRUE(melee->canAttack);
  // The flag alone could be stale, so a real press follows: the lock closing again shows that it
  // was accepted.
  Attack();
  EXPECT_FALSE(melee->canAttack);
}

}  // namespace
}  // namespace player_testing

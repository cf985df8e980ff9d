/*
 * Checks how VfxHelper shows, restarts, detaches and hides a fighter's particle effects. The
 * fixture hangs hidden one-shot effects under a fighter and gives them to the helper, and the
 * tests then play them while the fighter moves, is switched off or is destroyed. The death effect
 * is the special case: it leaves the fighter when played and returns when the fighter is activated
 * again.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/particle_system.h"
#include "game/gameplay/character/animation/vfx_helper.h"

namespace {

using engine::GameObject;
using engine::Ref;
using Gameplay::Character::Vfx::VfxHelper;

class VfxHelperTest : public ::testing::Test {
 protected:
  VfxHelperTest() {
    fighter = GameObject::Create("Fighter");
    vfx = fighter->AddComponent<VfxHelper>();
    vfx->levelUpVfx = Effect("LevelUpVfx");
    vfx->dieVfx = Effect("DieVfx");
    // The height of 1 lets the tests tell the effect's own offset from the fighter's position.
    vfx->dieVfx->transform().set_localPosition({0.0f, 1.0f, 0.0f});
  }

  Ref<GameObject> Effect(const std::string& name) {
    auto effect = GameObject::Create(name, fighter->transformRef());
    auto particles = effect->AddComponent<engine::ParticleSystem>();
    particles->set_loop(false);
    particles->set_duration(2.0f);
    // Hidden at first, so an active effect in a test was shown by the helper.
    effect->SetActive(false);
    return effect;
  }

  static float EffectTime(const Ref<GameObject>& effect) {
    return effect->GetComponent<engine::ParticleSystem>()->time();
  }

  engine::Runtime runtime;
  Ref<GameObject> fighter;
  Ref<VfxHelper> vfx;
};

TEST_F(VfxHelperTest, RestartPlaysAShownEffectFromItsStart) {
  vfx->PlayLevelUpVfx();
  runtime.RunSeconds(0.5);
  // The effect lasts 2 s, so it is still running here and the second play has to rewind it. The
  // limit of 0.4 leaves room for frame rounding.
  EXPECT_GT(EffectTime(vfx->levelUpVfx), 0.4f);
  vfx->PlayLevelUpVfx();
  EXPECT_TRUE(vfx->levelUpVfx->activeSelf());
  EXPECT_EQ(EffectTime(vfx->levelUpVfx), 0.0f);
}

TEST_F(VfxHelperTest, DeathEffectStaysWhereItShowsAndARevivedFighterTakesItBack) {
  fighter->transform().set_position({2.0f, 0.0f, 3.0f});
  vfx->PlayDieVfx();
  EXPECT_FALSE(vfx->dieVfx->transform().parent());
  // It keeps its height above the fighter's feet.
  EXPECT_EQ(vfx->dieVfx->transform().position(), glm::vec3(2.0f, 1.0f, 3.0f));
  EXPECT_TRUE(vfx->dieVfx->GetComponent<engine::ParticleSystem>()->isPlaying());
  fighter->SetActive(false);
  // Moved while switched off. An effect still attached would follow to (-4, 1, 1).
  fighter->transform().set_position({-4.0f, 0.0f, 1.0f});
  EXPECT_EQ(vfx->dieVfx->transform().position(), glm::vec3(2.0f, 1.0f, 3.0f));

  // Activation alone brings the effect back under the fighter with its local offset restored, so
  // the next play starts from the new position.
  fighter->SetActive(true);  // the revive
  EXPECT_EQ(vfx->dieVfx->transform().parent().get(), &fighter->transform());
  EXPECT_EQ(vfx->dieVfx->transform().localPosition(), glm::vec3(0.0f, 1.0f, 0.0f));
  vfx->PlayDieVfx();
  EXPECT_EQ(vfx->dieVfx->transform().position(), glm::vec3(-4.0f, 1.0f, 1.0f));
}

TEST_F(VfxHelperTest, DeathEffectOutlivesAFighterDestroyedInTheSameFrame) {
  vfx->PlayDieVfx();
  // The fighter's children are destroyed with it, so the effect survives only because PlayDieVfx
  // detached it first.
  engine::Destroy(fighter);
  runtime.Step();
  EXPECT_FALSE(fighter);
  ASSERT_TRUE(vfx->dieVfx);
  EXPECT_TRUE(vfx->dieVfx->GetComponent<engine::ParticleSystem>()->isPlaying());
}

TEST_F(VfxHelperTest, TogglesShowAndHideTheirEffects) {
  // Speed-up has a list of effects, and one toggle must switch all of them.
  vfx->speedUpVfx = {Effect("SpeedUpA"), Effect("SpeedUpB")};
  vfx->doubleDamageVfx = Effect("DoubleDamage");
  vfx->SpeedUpVfxToggle(true);
  vfx->DoubleDamageVfxToggle(true);
  EXPECT_TRUE(vfx->speedUpVfx[0]->activeSelf() && vfx->speedUpVfx[1]->activeSelf());
  EXPECT_TRUE(vfx->doubleDamageVfx->activeSelf());
  vfx->SpeedUpVfxToggle(false);
  EXPECT_FALSE(vfx->speedUpVfx[0]->activeSelf() || vfx->speedUpVfx[1]->activeSelf());
}

}  // namespace

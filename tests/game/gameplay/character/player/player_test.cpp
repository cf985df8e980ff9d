/*
 * Follows the player's fighter through waiting, fighting, death, revive and knock-back in a built
 * arena. Observer signals start and end the fight, a killing hit on the status takes the fighter
 * out, and a helper repeats the steps that bring it back. The shared in-game cache carries the
 * stop flag and the bazooka flag between those steps, so tests read or set it directly. The revive
 * delay runs in game time, and tests step the runtime to reach it.
 */
#include <any>

#include "engine/core/math.h"
#include "game/core/observer.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/gameplay/character/animation/animator_helper.h"
#include "game/gameplay/character/status/character_level_controller.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/gameplay/character/animation/fighter_animator_controllers.h"
#include "game/gameplay/character/status/impact_receiver.h"
#include "game/gameplay/character/weapons/melee_attack.h"
#include "game/gameplay/character/player/player_templates.h"
#include "game/gameplay/character/player/third_person_controller.h"
#include "game/gameplay/character/weapons/use_weapon_controller.h"
#include "game/gameplay/character/animation/vfx_helper.h"
#include "game/gameplay/character/weapons/weapon_equip_controller.h"
#include "game/ui/fight/health_bar.h"
#include "tests/game/gameplay/character/player_arena_fixture.h"

namespace player_testing {
namespace {

using CommonData::ConstSignalName;
using CommonData::ConstUiName;
using Data::CacheInGame;
using engine::Ref;
using Gameplay::Character::Player::FighterAnimatorControllers;
using Gameplay::Character::Player::Player;
using Utils::Pattern::Observer;

// Stands in for the bazooka: counts the attacks it is asked for.
class CountingWeapon : public engine::Component, public Gameplay::Character::Player::Weapon::IWeapon {
 public:
  void Attack() override { ++attacks; }
  int attacks = 0;
};

class PlayerTest : public PlayerArenaTest {
 protected:
  void SetUp() override {
    BuildArena();
    // Away from the origin on x and z, so a place wrongly reset to zero would show in the position
    // checks.
    player = SpawnPlayer({2.0f, 0.0f, -3.0f});
  }

  // The three parts that the fight signals switch: the visible body, the health bar and the
  // locomotion.
  bool Fighting() const {
    return player->disableOnDie->activeSelf() && player->healthBar->owner().activeSelf() &&
           player->thirdPersonController->enabled();
  }
  // Not the plain opposite of Fighting: all three parts must be off, so a fighter that is only
  // partly switched satisfies neither.
  bool Standing() const {
    return !player->disableOnDie->activeSelf() && !player->healthBar->owner().activeSelf() &&
           !player->thirdPersonController->enabled();
  }
  bool ScreenOpen(const char* name) const {
    return Manager::UIManager::Instance()->GetUIByName(name)->owner().activeSelf();
  }
  void Kill() {
    auto& status = *player->characterStatus;
    // One blow for the full Health value, which must be reported as a kill. A failed assertion
    // leaves only this helper; the calling test runs on.
    ASSERT_TRUE(status.MinusHealthByWeaponHit(status.Health, false));
  }
  // What the revive screen and then the spawner on "RevivePlayerSignal" do.
  void Revive() {
    auto& cache = CacheInGame::Instance();
    // Has to be set before the fighter is activated, because the weapon is chosen at that moment.
    cache.PlayerUseBazooka = true;
    Manager::UIManager::Instance()->OpenUI(ConstUiName::InFightScreen, ConstUiName::ReviveScreen);
    // Cleared before the fighter returns; while it is set, a killing blow does not take the player
    // out.
    cache.FightHasStop = false;
    player->owner().SetActive(true);
    // No second start signal is sent, so the body, health bar and locomotion are switched on by
    // hand.
    player->ToggleAllProperties(true);
    player->characterStatus->CharacterReviveHealth();
  }

  Ref<Player> player;
};

TEST_F(PlayerTest, WaitsSwitchedOffUntilTheFightStartsAndStopsWhenItEnds) {
  EXPECT_TRUE(Standing());
  EXPECT_EQ(Player::Instance(), player);
  EXPECT_EQ(player->HeadRendererHelper(), nullptr);

  Observer::Instance().Notify(ConstSignalName::StartFightSignal);
  EXPECT_TRUE(Fighting());

  // A running value is planted first; without it the zero expected after the end signal would
  // prove nothing.
  player->animatorHelper->currentAnimator->SetFloat("Speed", 3.0f);
  Observer::Instance().Notify(ConstSignalName::EndFightSignal);
  EXPECT_TRUE(Standing());
  EXPECT_EQ(player->animatorHelper->currentAnimator->GetFloat("Speed"), 0.0f);
}

// The lobby scene has no fight player: its display model is the one player there.
using LobbyModelTest = PlayerArenaTest;

TEST_F(LobbyModelTest, TheLobbyModelIsNeverSwitchedOffAtStart) {
  auto lobby = engine::Instantiate(Gameplay::Character::Player::PlayerTemplates::Lobby())->GetComponent<Player>();
  // Lets the start step run, after which a fight player would be standing switched off.
  runtime.Step();
  ASSERT_TRUE(lobby);
  EXPECT_EQ(Player::Instance(), lobby);
  EXPECT_TRUE(lobby->isInLobby);
  EXPECT_TRUE(lobby->disableOnDie->activeSelf());
}

TEST_F(PlayerTest, DeathOpensTheReviveScreenTwoSecondsLaterInScaledTime) {
  Observer::Instance().Notify(ConstSignalName::StartFightSignal);
  // Read before the blow, as the place that the effect is later compared with.
  const glm::vec3 deathPlace = player->transform().position();
  Kill();

  EXPECT_TRUE(CacheInGame::Instance().FightHasStop);
  EXPECT_FALSE(player->owner().activeSelf());
  auto dieVfx = player->vfxHelper->dieVfx;
  // The fighter itself is inactive by now, so the effect can be active in the hierarchy only if it
  // no longer hangs under the fighter.
  EXPECT_TRUE(dieVfx->activeInHierarchy());
  // The effect stays where it showed on the fighter, half a unit above its feet.
  EXPECT_EQ(dieVfx->transform().position(), deathPlace + glm::vec3(0.0f, 0.5f, 0.0f));

  engine::Time::SetTimeScale(0.0f);
  runtime.RunFrames(600);  // frozen: ten seconds of frames, no game time
  EXPECT_FALSE(ScreenOpen(ConstUiName::ReviveScreen));
  engine::Time::SetTimeScale(1.0f);

  // The delay is in milliseconds and RunFor takes seconds. This stops two frames early, and the
  // three frames below carry it over the limit.
  RunFor(Player::ReviveScreenDelayMs / 1000.0 - 2 * kFrame);
  EXPECT_FALSE(ScreenOpen(ConstUiName::ReviveScreen));
  EXPECT_TRUE(ScreenOpen(ConstUiName::InFightScreen));
  RunFor(3 * kFrame);
  EXPECT_TRUE(ScreenOpen(ConstUiName::ReviveScreen));
  EXPECT_FALSE(ScreenOpen(ConstUiName::InFightScreen));
}

TEST_F(PlayerTest, AKillingBlowAfterTheFightHasEndedDoesNotTakeThePlayerOut) {
  CacheInGame::Instance().FightHasStop = true;
  // The blow still counts as a kill for the status; it is the player's reaction that the stop flag
  // holds back.
  Kill();
  EXPECT_TRUE(player->owner().activeSelf());
  // Longer than the two-second delay, so a screen that was merely late would be caught.
  RunFor(3.0);
  EXPECT_FALSE(ScreenOpen(ConstUiName::ReviveScreen));
}

TEST_F(PlayerTest, ARevivedPlayerFightsOnAtFullHealthWithTheBazookaAndKeepsItsLevel) {
  Observer::Instance().Notify(ConstSignalName::StartFightSignal);
  player->characterLevelController->PlusExp(12);  // level 2 and its growth
  // Gives the growth time to end, so the scale and health kept for comparison are the final ones.
  RunFor(0.2);
  const int level = player->characterLevelController->CurrentLevel();
  const float scale = player->characterStatus->Scale;
  const int health = player->characterStatus->Health;
  ASSERT_EQ(level, 2);
  Kill();
  // Past the two-second delay, so the revive screen is open when Revive closes it.
  RunFor(2.5);

  Revive();
  EXPECT_EQ(player->characterStatus->MinusHealth, 0);
  EXPECT_EQ(player->characterStatus->Health, health);
  EXPECT_FLOAT_EQ(player->healthBar->currentHealth, static_cast<float>(health));
  EXPECT_EQ(player->characterLevelController->CurrentLevel(), level);
  EXPECT_EQ(player->characterLevelController->Exp, 12);
  EXPECT_EQ(player->characterStatus->Scale, scale);
  EXPECT_TRUE(Fighting());
  EXPECT_EQ(player->animatorHelper->currentAnimator->runtimeAnimatorController(), FighterAnimatorControllers::Bazooka());
  EXPECT_TRUE(player->weaponEquipController->bazookaObj->activeSelf());
  EXPECT_FALSE(player->weaponEquipController->swordList[0]->activeSelf());

  // A second death goes the same way.
  Kill();
  // Works only because Revive cleared the stop flag that the first death had set.
  EXPECT_FALSE(player->owner().activeSelf());
}

TEST_F(PlayerTest, ADeathInTheMiddleOfALevelUpsGrowthStillFinishesIt) {
  Observer::Instance().Notify(ConstSignalName::StartFightSignal);
  player->characterLevelController->PlusExp(12);  // level 2: its growth switches the controller off
  // No frame has passed since the level-up, so the blow lands while the growth is under way and
  // the controller is still off.
  Kill();
  RunFor(2.5);
  Revive();
  runtime.Step();
  EXPECT_TRUE(player->characterController->enabled());  // it moves and can be hit again
  // Index 1 is the row of level 2, since the rows start at level 1.
  const float grown = CacheInGame::Instance().CharacterSizeByLevelUpArr.data.at(1).Scale;
  EXPECT_EQ(player->characterStatus->Scale, grown);
  EXPECT_EQ(player->transform().localScale(), glm::vec3(grown));
}

TEST_F(PlayerTest, AGrowthWhoseFighterIsGoneEndsQuietly) {
  player->characterLevelController->PlusExp(12);
  engine::Destroy(player->gameObject());
  // The check itself is in the fixture's TearDown, which fails the test on a logged error. The
  // frames give the unfinished growth a chance to touch the destroyed fighter.
  runtime.RunFrames(3);  // no error is logged
}

TEST_F(PlayerTest, TheWeaponIsChosenWhenEnabledTheBazookaOnlyAfterARevive) {
  auto bazooka = player->owner().AddComponent<CountingWeapon>();
  auto& weapons = *player->useWeaponController;
  // With the counter in the bazooka's place, its count tells which weapon an attack was sent to.
  weapons.bazookaAttack = bazooka;
  Observer::Instance().Notify(ConstSignalName::StartFightSignal);
  weapons.Attack();
  // A count of zero alone could also mean that nothing attacked; the sword's flag below settles
  // that.
  EXPECT_EQ(bazooka->attacks, 0);
  EXPECT_FALSE(weapons.meleeAttack->canAttack);  // the sword swings

  Kill();
  RunFor(2.5);
  Revive();
  // The same call as before the death now reaches the counter, because the revive enabled the
  // fighter again with the bazooka flag set.
  weapons.Attack();
  EXPECT_EQ(bazooka->attacks, 1);
}

TEST_F(PlayerTest, AKnockBackPushesTenUnitsPerSecondAlongTheHitAndDiesAway) {
  struct Case {
    const char* what;
    std::vector<glm::vec3> forces;
    glm::vec3 expectedImpact;
  };
  // Each force is reduced to its direction and scaled to 10, then added: (0, 0, 300) gives (0, 0,
  // 10), and 10 and -10 along x sum to 0. A zero force has no direction, and normalizing it
  // blindly would give NaN.
  const Case cases[] = {
      {"any length gives the same push", {{0.0f, 0.0f, 300.0f}}, {0.0f, 0.0f, 10.0f}},
      {"a short one too", {{0.001f, 0.0f, 0.0f}}, {10.0f, 0.0f, 0.0f}},
      {"opposite hits in one frame cancel", {{300.0f, 0.0f, 0.0f}, {-300.0f, 0.0f, 0.0f}}, {0.0f, 0.0f, 0.0f}},
      {"no direction, no push", {{0.0f, 0.0f, 0.0f}}, {0.0f, 0.0f, 0.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one player, so the push of the previous case has to be wiped.
    player->impactReceiver->impact = glm::vec3(0.0f);
    // No frame runs between the forces, so they add up before any fading.
    for (const auto& force : c.forces) player->GetKnockedBack(force);
    EXPECT_NEAR(glm::length(player->impactReceiver->impact - c.expectedImpact), 0.0f, 1e-4f);
  }
}

TEST_F(PlayerTest, OneKnockBackMovesThePlayerAboutTwoUnitsOverThreeQuartersOfASecond) {
  // The locomotion is off before the fight: the push works without it.
  const glm::vec3 start = player->transform().position();
  player->GetKnockedBack({300.0f, 0.0f, 0.0f});
  int frames = 0;
  // Ends when the push has faded to the threshold, so the loop depends on the impact shrinking
  // frame by frame.
  while (glm::length(player->impactReceiver->impact) > Gameplay::Character::Player::ImpactReceiver::MinimumImpact) {
    runtime.Step();
    ++frames;
  }
  // 45 frames at 60 per second are 0.75 s. Without fading, 10 units per second would carry the
  // player 7.5 units in that time, not about 1.96.
  EXPECT_EQ(frames, 45);
  EXPECT_NEAR(player->transform().position().x - start.x, 1.96f, 0.02f);
  EXPECT_NEAR(player->transform().position().z, start.z, 1e-3f);
}

}  // namespace
}  // namespace player_testing

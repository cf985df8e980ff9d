/*
 * Checks what one sword hit brings about between the player and bots: damage, knock-back, sounds,
 * vibration, numbers, shields and the credit for a kill. Swings are played out in full from the
 * attack press, so the animation, the hit volume and the status all take part. Who strikes whom
 * decides the feedback: hits that involve the player are felt, heard and shown, while a hit
 * between bots just changes the two of them. Bots are spawned 1.5 units ahead of their attacker,
 * or close to it, to stand inside the volume.
 */
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/core/ui_manager.h"
#include "game/data/common_data.h"
#include "game/gameplay/arena/bots/enemy_status.h"
#include "game/gameplay/arena/items/shield_on_character.h"
#include "game/gameplay/character/animation/animator_helper.h"
#include "game/gameplay/character/status/character_level_controller.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/gameplay/character/status/impact_receiver.h"
#include "game/gameplay/character/weapons/melee_attack.h"
#include "game/gameplay/character/weapons/use_weapon_controller.h"
#include "game/ui/fight/health_bar.h"
#include "game/ui/fight/in_fight_screen.h"
#include "game/ui/fight/start_fight_prepare_screen.h"
#include "tests/game/gameplay/character/player_arena_fixture.h"

namespace player_testing {
namespace {

using CommonData::ConstSfxName;
using engine::Ref;
using Gameplay::Character::Enemy::Enemy;
using practice::SparringBot;

// The player at the origin facing +z; bots face -z.
class SwordHitTest : public PlayerArenaTest {
 protected:
  void SetUp() override {
    BuildArena();
    player = SpawnPlayer();
  }

  // A swing of a fighter's sword, played out.
  void Swing(const Ref<Gameplay::Character::Player::Weapon::Sword::UseWeaponController>& weapon) {
    weapon->Attack();
    // One second outlasts the swing and its lock. With a shorter wait, the next Attack() could
    // fall into the running swing and be dropped.
    RunFor(1.0);
  }
  void PlayerSwings() { Swing(player->useWeaponController); }
  void BotSwings(const Ref<Enemy>& bot) {
    Swing(bot->owner().GetComponent<Gameplay::Character::Player::Weapon::Sword::UseWeaponController>());
  }

  int KillCount() const {
    return Manager::UIManager::Instance()
        ->GetUI<UI::Screen::InFight::InFightScreen>(CommonData::ConstUiName::InFightScreen)
        ->killCountTxt->killCount;
  }
  // Kills of the kill-streak banners' current spree.
  int SpreeKills() const {
    return Manager::UIManager::Instance()
        ->GetUI<UI::Screen::TextDisplay::StartFightPrepareScreen>(CommonData::ConstUiName::StartFightPrepareScreen)
        ->statusTxtContainer->killCount;
  }
  // The texts of the damage numbers shown so far.
  std::vector<std::string> DamageNumbers() const {
    auto screen = Manager::UIManager::Instance()->GetUI<UI::Screen::TextDisplay::StartFightPrepareScreen>(
        CommonData::ConstUiName::StartFightPrepareScreen);
    std::vector<std::string> shown;
    // The container holds its number slots whether or not they are in use, so inactive ones are
    // skipped. The text sits on the slot's first child.
    for (const auto& slot : screen->damageTxtContainer->showThenDisappearTxtList) {
      if (slot->owner().activeSelf()) shown.push_back(slot->GetChild(0)->GetComponent<engine::Text>()->text());
    }
    return shown;
  }
  static int MinusHealth(const Ref<Enemy>& bot) { return bot->characterStatus->MinusHealth; }

  Ref<Gameplay::Character::Player::Player> player;
};

TEST_F(SwordHitTest, ThePlayersHitDamagesPushesAwayAndIsFeltAndHeard) {
  // Health of 500 lets the bot survive the hit of 70, which leaves 430, so that the push and the
  // target can be checked on a living bot.
  auto bot = SpawnBot({.position = {0.0f, 0.0f, 1.5f}, .charId = 0, .health = 500});
  const int damage = player->characterStatus->Damage;
  ASSERT_EQ(damage, 70);  // upgrade row 1 and the first sword

  PlayerSwings();
  EXPECT_EQ(MinusHealth(bot), damage);
  EXPECT_FLOAT_EQ(bot->healthBar->currentHealth, 500.0f - damage);
  EXPECT_EQ(DamageNumbers(), std::vector<std::string>{"70"});
  EXPECT_EQ(bot->knockBackForce, glm::vec3(0.0f, 0.0f, 300.0f));  // from the attacker toward the target
  EXPECT_EQ(Vibrations(), 1);
  EXPECT_EQ(Plays(ConstSfxName::SfxSlashHit), 1);
  EXPECT_EQ(bot->target, engine::Ref<Gameplay::Character::ICharacterBase>(player));
  EXPECT_EQ(KillCount(), 0);
  EXPECT_EQ(player->characterStatus->MinusHealth, 0);  // its own collider lies in the volume too
}

// The push has a fixed length of 300 along the full line between the two, height included. The
// offset (0.6, 0.8, 1.4) is about 1.72 long, so the force is roughly (104.6, 139.5, 244.1).
TEST_F(SwordHitTest, TheKnockBackPointsFromTheAttackerToTheTargetHeightIncluded) {
  auto bot = SpawnBot({.position = {0.6f, 0.8f, 1.4f}, .charId = 0, .health = 500});
  PlayerSwings();
  const glm::vec3 away = glm::normalize(glm::vec3(0.6f, 0.8f, 1.4f));
  EXPECT_NEAR(bot->knockBackForce.x, 300.0f * away.x, 1e-3f);
  EXPECT_NEAR(bot->knockBackForce.y, 300.0f * away.y, 1e-3f);
  EXPECT_NEAR(bot->knockBackForce.z, 300.0f * away.z, 1e-3f);
}

// 70 damage against 50 health kills at once. A killing hit gives no push, so the force stays zero,
// while the kill raises both the HUD count and the spree count.
TEST_F(SwordHitTest, APlayersKillCountsOnTheHudAndGivesTheKillShareWithoutAPush) {
  auto bot = SpawnBot({.position = {0.0f, 0.0f, 1.5f}, .charId = 0, .health = 50});
  PlayerSwings();
  EXPECT_FALSE(bot);  // destroyed
  EXPECT_EQ(KillCount(), 1);
  EXPECT_EQ(SpreeKills(), 1);
  EXPECT_EQ(player->characterLevelController->Exp, 3);  // 0.3 of the first gap of 10
  EXPECT_EQ(bot->knockBackForce, glm::vec3(0.0f));
  EXPECT_EQ(Plays(ConstSfxName::SfxDie), 1);
}

TEST_F(SwordHitTest, ABotStrikingABotIsNeitherFeltNorHeardButCountsForTheKiller) {
  // Far from the player, who stays out of both volumes.
  auto victim = SpawnBot({.position = {6.0f, 0.0f, 1.5f}, .charId = 0, .name = "Victim", .health = 25});
  auto killer = SpawnBot({.position = {6.0f, 0.0f, 3.0f}, .charId = 1, .name = "Killer", .damage = 10});

  // The killer stands at z 3 and the victim at z 1.5, so the push points to negative z. Neither
  // the swing nor the hit makes a sound, as no player is involved.
  BotSwings(killer);
  EXPECT_EQ(MinusHealth(victim), 10);
  EXPECT_EQ(victim->knockBackForce, glm::vec3(0.0f, 0.0f, -300.0f));
  EXPECT_EQ(Vibrations(), 0);
  EXPECT_EQ(Plays(ConstSfxName::SfxSlashHit), 0);
  EXPECT_EQ(Plays(ConstSfxName::SfxSword), 0);
  EXPECT_TRUE(DamageNumbers().empty());

  // Hits of 10 against 25 health need three swings: the loss is 10, then 20, and the third one
  // kills. The killer gets the same 3 experience as the player would, but the HUD and spree
  // counts, which belong to the player, stay at 0.
  BotSwings(killer);
  BotSwings(killer);
  EXPECT_FALSE(victim);
  EXPECT_EQ(killer->characterLevelController->Exp, 3);
  EXPECT_EQ(KillCount(), 0);
  EXPECT_EQ(SpreeKills(), 0);
  EXPECT_EQ(Plays(ConstSfxName::SfxDie), 0);
}

// Being hit is felt more strongly than hitting: two vibrations against the single one when the
// player strikes. The push is checked on the position because the player is really moved by it,
// from z 0 to beyond -0.5.
TEST_F(SwordHitTest, ABotStrikingThePlayerVibratesTwiceAndPushesThePlayer) {
  auto bot = SpawnBot({.position = {0.0f, 0.0f, 1.5f}, .charId = 0, .damage = 20});
  BotSwings(bot);
  EXPECT_EQ(player->characterStatus->MinusHealth, 20);
  EXPECT_EQ(Vibrations(), 2);  // the hit box's and the player's own
  EXPECT_EQ(Plays(ConstSfxName::SfxSlashHit), 1);
  EXPECT_EQ(DamageNumbers(), std::vector<std::string>{"20"});
  EXPECT_LT(player->transform().position().z, -0.5f);  // pushed away from the bot
  EXPECT_EQ(MinusHealth(bot), 0);
}

// A shield stops the damage and nothing else. Without it, 70 against 60 health would have killed,
// and there would be no reaction or push to look at.
TEST_F(SwordHitTest, AShieldTakesTheWholeHitWhileTheReactionAndThePushStillCome) {
  auto bot = SpawnBot({.position = {0.0f, 0.0f, 1.5f}, .charId = 0, .health = 60});
  auto shield = engine::GameObject::Create("Shield", bot->owner().transformRef());
  bot->characterStatus->shieldOnCharacter = shield->AddComponent<Gameplay::Item::Shield::ShieldOnCharacter>();

  player->useWeaponController->Attack();
  // Stepping stops at the first frame with a push, so that the reaction is checked while it is
  // still playing. The limit of 60 frames ends the loop if the hit never comes.
  for (int frame = 0; frame < 60 && bot->knockBackForce == glm::vec3(0.0f); ++frame) runtime.Step();
  EXPECT_TRUE(bot->animatorHelper->currentAnimator->GetCurrentAnimatorStateInfo(1).IsName("Hit_damage_01") ||
              bot->animatorHelper->currentAnimator->GetCurrentAnimatorStateInfo(1).IsName("Hit_damage_02"));
  EXPECT_EQ(bot->knockBackForce, glm::vec3(0.0f, 0.0f, 300.0f));
  // The spent shield is removed with the frame, so it is checked one step later.
  runtime.Step();
  EXPECT_FALSE(shield);
  EXPECT_EQ(MinusHealth(bot), 0);

  RunFor(3.0);
  PlayerSwings();  // the next hit meets no shield: 70 of 60 kills
  EXPECT_FALSE(bot);
}

// The volume overlaps the bot for several frames of a swing but may hurt it once per swing. Two
// swings must cost exactly 2 * 70 = 140; damage dealt on each frame would give more.
TEST_F(SwordHitTest, OneEntryIsOneHit) {
  auto bot = SpawnBot({.position = {0.0f, 0.0f, 1.5f}, .charId = 0, .health = 500});
  PlayerSwings();
  PlayerSwings();
  EXPECT_EQ(MinusHealth(bot), 2 * player->characterStatus->Damage);
}

}  // namespace
}  // namespace player_testing

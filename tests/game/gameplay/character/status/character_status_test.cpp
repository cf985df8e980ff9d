/*
 * Checks how a fighter's status is built from saved data and how it changes in a fight. The build
 * tests fill the cached upgrade rows and the user's profile, instantiate the lobby model and let
 * its status recompute itself from both. The fight tests run on FightFixture and call the status
 * methods directly, then read the bars, sounds, effects and floating numbers that follow.
 * MinusHealth holds the health lost, so Health - MinusHealth is what a fighter has left, and a
 * fighter is dead once the two are equal. Removed objects and floating numbers are checked after
 * runtime.Step(), since they settle with the frame.
 */
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/data/cache_in_game.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/arena/items/shield_on_character.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/player/player_templates.h"
#include "game/gameplay/character/status/character_status.h"
#include "tests/game/gameplay/character/fight_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using Blueprint::BlueprintData::AnimalMixClass;
using Blueprint::BlueprintData::SwordCollectionClass;
using fight_fixture::FightFixture;
using Gameplay::Character::Player::CharacterStatus;

// A body part's stats are texts, not numbers, so the cases can feed signs, percent signs and
// blanks through the parsing.
struct PartTexts {
  const char* hp;
  const char* damage;
  const char* speed;
};

// One build and the totals it must give. An empty swordDamage means that the profile has no sword
// at all, which differs from a sword with damage 0.
struct BuildCase {
  const char* name;
  std::vector<PartTexts> parts;
  std::optional<int> swordDamage;
  int health;
  int damage;
  float speed;
};

// The status of the lobby's display model, from its template: the one the lobby screens recompute.
engine::Ref<CharacterStatus> LobbyModelStatus() {
  return engine::Instantiate(Gameplay::Character::Player::PlayerTemplates::Lobby())
      ->GetComponent<Gameplay::Character::Player::Player>()
      ->characterStatus;
}

class StatusBuildTest : public ::testing::TestWithParam<BuildCase> {};

// Upgrade rows: HP 20, Damage 5, Speed "+10" at every level asked for (1).
TEST_P(StatusBuildTest, SumsPartsSwordAndUpgrades) {
  const BuildCase& c = GetParam();
  // The runtime comes first in each case. The profile's parts are appended further down and not
  // cleared, so the expected sums hold only when the profile starts out empty.
  engine::Runtime runtime;
  Data::CacheInGame::Instance().CharacterStatusByUpgradeArr.data = {fight_fixture::UpgradeRow(1, 20, 5, "+10")};
  auto& profile = Data::UserLocalData::Instance();
  profile.HpUpgradeLevel = profile.DamageUpgradeLevel = profile.SpeedUpgradeLevel = 1;
  for (const auto& texts : c.parts) {
    AnimalMixClass part;
    part.HP = texts.hp;
    part.Damage = texts.damage;
    part.Speed = texts.speed;
    profile.CurrentBodyParts.push_back(part);
  }
  if (c.swordDamage) {
    SwordCollectionClass sword;
    sword.Damage = *c.swordDamage;
    profile.CurrentSword = sword;
  }

  auto status = LobbyModelStatus();
  // These values are planted to tell recomputed fields from kept ones. Health must be overwritten,
  // not added to, so 999 may leave no trace, while Scale and MinusHealth must come through the
  // rebuild unchanged.
  status->Health = 999;
  status->Scale = 1.3f;
  status->MinusHealth = 7;
  status->UpdateStatusByAll();

  EXPECT_EQ(status->Health, c.health);
  EXPECT_EQ(status->Damage, c.damage);
  EXPECT_EQ(status->Speed, c.speed);
  EXPECT_EQ(status->Scale, 1.3f);
  EXPECT_EQ(status->MinusHealth, 7);
}

// Each total is parts + sword + upgrade row. PlainTexts: health 30 + 50 + 20 = 100, damage 4 + 6 +
// 10 + 5 = 25, speed 20 + 80 + 10 = 110. SignedTexts may go below zero: speed -20 + 5 + 10 = -5.
// In PercentAndBlankTexts a percent sign before or after the number is ignored, also with a space
// between, and blank texts count as 0: speed 15 + 10 + 10 = 35. Without a sword, damage is 4 + 0 +
// 5 = 9.
INSTANTIATE_TEST_SUITE_P(
    Builds, StatusBuildTest,
    ::testing::Values(
        BuildCase{"PlainTexts", {{"30", "4", "20"}, {"50", "6", "80"}}, 10, 100, 25, 110.0f},
        BuildCase{"SignedTexts", {{"+30", "-4", "-20"}, {"-10", "+6", "+5"}}, 10, 40, 17, -5.0f},
        BuildCase{"PercentAndBlankTexts", {{"", "5%", "%15"}, {"  ", "", "10 %"}}, 10, 20, 20, 35.0f},
        BuildCase{"NoSwordCountsZero", {{"30", "4", "20"}}, std::nullopt, 50, 9, 30.0f}),
    [](const ::testing::TestParamInfo<BuildCase>& param) { return std::string(param.param.name); });

// Each stat looks up its row by its own level. Damage asks for level 4, which has no row, and
// stays 0, while health still gets its 20 from row 1. The row's empty speed text is accepted as
// well.
TEST(StatusBuildMissingRowTest, AnUpgradeLevelWithoutARowAddsNothingAndWarns) {
  engine::Runtime runtime;
  testing_support::LogCapture log;
  Data::CacheInGame::Instance().CharacterStatusByUpgradeArr.data = {fight_fixture::UpgradeRow(1, 20, 5, "")};
  auto& profile = Data::UserLocalData::Instance();
  profile.HpUpgradeLevel = 1;
  profile.DamageUpgradeLevel = 4;
  profile.SpeedUpgradeLevel = 1;
  auto status = LobbyModelStatus();
  status->UpdateStatusByAll();
  EXPECT_EQ(status->Health, 20);
  EXPECT_EQ(status->Damage, 0);
  EXPECT_TRUE(log.Contains("No upgrade row for level 4"));
}

TEST(MoveSpeedTest, FollowsSpeedStatAndScaleInSinglePrecision) {
  struct Case {
    float speed;
    float scale;
    float moveSpeed;
  };
  // The values fit speed * scale * 0.04: 150 at scale 1 gives 6, and 100 at scale 1.2 gives 4.8.
  // They are compared with EXPECT_EQ, without a tolerance, so even reordering the float arithmetic
  // in MoveSpeedFor can fail this test.
  for (const Case& c : {Case{100.0f, 1.0f, 4.0f}, Case{150.0f, 1.0f, 6.0f}, Case{80.0f, 1.0f, 3.2f},
                        Case{100.0f, 1.2f, 4.8f}}) {
    EXPECT_EQ(CharacterStatus::MoveSpeedFor(c.speed, c.scale), c.moveSpeed) << c.speed << " at " << c.scale;
  }
}

using StatusFightTest = FightFixture;

TEST_F(StatusFightTest, PlayerStatusAtStartSetsMoveSpeedDamageAndOwner) {
  EXPECT_EQ(player.status->Health, 120);
  EXPECT_EQ(player.status->Damage, 15);
  EXPECT_EQ(player.status->Speed, 100.0f);
  EXPECT_EQ(locomotion->MoveSpeed, 4.0f);
  EXPECT_TRUE(player.status->CurrentCharacterBase == playerFighter);
  EXPECT_TRUE(player.status->StartFightPrepareScreen == prepareScreen);
}

// A bot's status goes through the same methods as the player's but must leave the player's
// locomotion alone. A leak would be visible: speed 300 at scale 1 would give a move speed of 12
// instead of 6.
TEST_F(StatusFightTest, OnlyThePlayersStatusMovesThePlayer) {
  player.status->AssignSpeed(150.0f);
  EXPECT_EQ(locomotion->MoveSpeed, 6.0f);

  bots[0].status->Speed = 300.0f;
  bots[0].status->AssignSpeed(300.0f);
  bots[0].status->AssignCharacterStatusToWeaponAndMovement(true);
  bots[0].status->UpdateStatusByLevelUpInGame(10, 1.5f, true);
  EXPECT_EQ(locomotion->MoveSpeed, 6.0f);
  EXPECT_TRUE(bots[0].status->CurrentCharacterBase == EnemyOf(bots[0]));
}

TEST_F(StatusFightTest, KillingHitDiesOnceThenHitsDoNothing) {
  auto& bot = bots[0];
  // With 20 health left, a hit of 30 would bring the loss to 110. It is capped at the bot's health
  // of 100, and the call returns true because this hit killed.
  bot.status->MinusHealth = 80;
  EXPECT_TRUE(bot.status->MinusHealthByWeaponHit(30, true));
  EXPECT_EQ(bot.status->MinusHealth, 100);
  EXPECT_EQ(SoundPlays("SfxDie"), 1);
  // The bot's death: its effect is left behind and its object goes at the end of the frame.
  EXPECT_FALSE(bot.vfx->dieVfx->transform().parent());
  // The bot's object still exists until the frame ends, so it can be hit again. Such a hit must
  // return false and change nothing, or one death would be reported and heard twice.
  EXPECT_FALSE(bot.status->MinusHealthByWeaponHit(30, true));
  EXPECT_EQ(bot.status->MinusHealth, 100);
  EXPECT_EQ(SoundPlays("SfxDie"), 1);
  runtime.Step();
  EXPECT_FALSE(bot.object);
  EXPECT_TRUE(bot.vfx->dieVfx);
}

// The second argument tells whether the player is involved in the hit. With true, the number shows
// the 30 dealt although only 10 health was left. With false, neither a number nor the death sound
// comes, so both counts stay where the first kill left them.
TEST_F(StatusFightTest, HitNumbersShowTheFullDamageOnlyForHitsInvolvingThePlayer) {
  auto& bot = bots[0];
  bot.status->MinusHealth = 90;
  EXPECT_TRUE(bot.status->MinusHealthByWeaponHit(30, true));
  runtime.Step();
  EXPECT_EQ(ShownDamageTexts(), std::vector<std::string>{"30"});

  auto& other = bots[1];
  EXPECT_FALSE(other.status->MinusHealthByWeaponHit(99, false));
  EXPECT_EQ(other.status->MinusHealth, 99);
  EXPECT_TRUE(other.status->MinusHealthByWeaponHit(5, false));
  runtime.Step();
  EXPECT_EQ(ShownDamageTexts(), std::vector<std::string>{"30"});
  EXPECT_EQ(SoundPlays("SfxDie"), 1);
}

// The shield absorbs one hit whatever its size: 50 against the 10 health left costs nothing, shows
// no number and does not count as a kill. The shield is gone after the frame, so the next hit of 5
// lands in full.
TEST_F(StatusFightTest, ShieldTakesAWholeKillingBlowAndGoes) {
  auto& bot = bots[0];
  auto shield = engine::GameObject::Create("Shield", bot.object->transformRef())
                    ->AddComponent<Gameplay::Item::Shield::ShieldOnCharacter>();
  bot.status->shieldOnCharacter = shield;
  bot.status->MinusHealth = 90;
  EXPECT_FALSE(bot.status->MinusHealthByWeaponHit(50, true));
  EXPECT_EQ(bot.status->MinusHealth, 90);
  runtime.Step();
  EXPECT_FALSE(shield);
  EXPECT_TRUE(ShownDamageTexts().empty());
  EXPECT_FALSE(bot.status->MinusHealthByWeaponHit(5, true));
  EXPECT_EQ(bot.status->MinusHealth, 95);
}

// Healing stops at full health, as MinusHealth goes from 40 to 0 and not below, yet the number
// shows the full 100 asked for.
TEST_F(StatusFightTest, HealShowsItsNumberRefreshesTheBarAndPlaysTheEffect) {
  auto& bot = bots[0];
  bot.status->MinusHealth = 40;
  bot.status->HealByItem(100);
  EXPECT_EQ(bot.status->MinusHealth, 0);
  EXPECT_EQ(bot.healthBar->currentHealth, 100.0f);
  EXPECT_EQ(bot.healthBar->maxHealth, 100.0f);
  EXPECT_EQ(bot.healthBar->levelTxt->text(), "Lv .1");
  EXPECT_TRUE(bot.vfx->healingVfx->activeSelf());
  runtime.Step();
  EXPECT_EQ(ShownHealTexts(), std::vector<std::string>{"+100"});
}

TEST_F(StatusFightTest, ReviveRestoresFullHealthWithAZeroHealNumber) {
  player.status->MinusHealth = 120;
  player.status->Scale = 1.2f;
  player.status->CharacterReviveHealth();
  EXPECT_EQ(player.status->MinusHealth, 0);
  EXPECT_EQ(player.status->Health, 120);
  EXPECT_EQ(player.status->Scale, 1.2f);
  EXPECT_EQ(player.healthBar->currentHealth, 120.0f);
  runtime.Step();
  EXPECT_EQ(ShownHealTexts(), std::vector<std::string>{"+0"});
}

TEST_F(StatusFightTest, BotGrowthRestoresAThirdOfTheNewMaximumAtOnce) {
  struct Case {
    int health;
    int minusHealth;
    int plusHp;
    int newHealth;
    int newMinusHealth;
  };
  // The loss shrinks by a third of the new maximum, in whole numbers, and stops at 0. 120 + 30 =
  // 150 gives back 50, so 90 becomes 40; 101 / 3 is 33, so 50 becomes 17; and 33 is more than the
  // 10 lost in the second case, which leaves 0.
  for (const Case& c : {Case{120, 90, 30, 150, 40}, Case{100, 10, 0, 100, 0}, Case{100, 50, 1, 101, 17}}) {
    auto& bot = bots[0];
    bot.status->Health = c.health;
    bot.status->MinusHealth = c.minusHealth;
    bot.status->UpdateStatusByLevelUpInGame(c.plusHp, 1.25f, true);
    EXPECT_EQ(bot.status->Health, c.newHealth);
    EXPECT_EQ(bot.status->MinusHealth, c.newMinusHealth);
    EXPECT_EQ(bot.object->transform().localScale(), glm::vec3(1.25f));
    EXPECT_EQ(bot.healthBar->currentHealth, static_cast<float>(c.newHealth - c.newMinusHealth));
  }
  runtime.Step();
  // Bots show no number for the health a level-up brings.
  EXPECT_TRUE(ShownHealTexts().empty());
}

// The player's growth is spread over frames, unlike a bot's. Health changes at once (90 - 150 / 3
// = 40) and the controller goes off. The first frame sets Scale, and the second resizes the
// transform and turns the controller back on. The number shown is the 30 added to the maximum, not
// the 50 given back.
TEST_F(StatusFightTest, PlayerGrowthSwitchesTheControllerOffForTwoFrameEnds) {
  player.status->MinusHealth = 90;
  player.status->UpdateStatusByLevelUpInGame(30, 1.2f, false);
  EXPECT_EQ(player.status->Health, 150);
  EXPECT_EQ(player.status->MinusHealth, 40);
  EXPECT_FALSE(controller->enabled());
  EXPECT_EQ(player.status->Scale, 1.0f);

  runtime.Step();
  EXPECT_EQ(player.status->Scale, 1.2f);
  EXPECT_FALSE(controller->enabled());
  EXPECT_EQ(player.object->transform().localScale(), glm::vec3(1.0f));
  EXPECT_EQ(ShownHealTexts(), std::vector<std::string>{"+30"});

  runtime.Step();
  EXPECT_TRUE(controller->enabled());
  EXPECT_EQ(player.object->transform().localScale(), glm::vec3(1.2f));
  EXPECT_EQ(player.healthBar->currentHealth, 110.0f);
  // The move speed follows the new scale: 100 * 1.2 * 0.04 = 4.8.
  EXPECT_EQ(locomotion->MoveSpeed, 4.8f);
  EXPECT_TRUE(player.vfx->healingVfx->activeSelf());
}

}  // namespace

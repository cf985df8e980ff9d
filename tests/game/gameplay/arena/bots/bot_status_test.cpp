/*
 * Checks how a bot's health, damage and speed are put together from its parts, its sword and one
 * upgrade row per stat, drawn around the player's own levels. The fixture replaces the shared
 * upgrade table with six rows of distinct values, so a sum reveals which row was used. Draws are
 * scripted on the shared generator, which hands the values out in order and refuses one outside
 * the requested range.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/core/random_util.h"
#include "game/data/cache_in_game.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/arena/bots/enemy_body_part_controller.h"
#include "game/gameplay/arena/bots/enemy_status.h"
#include "game/gameplay/arena/bots/enemy_template.h"
#include "game/gameplay/arena/bots/enemy_weapon_equip_controller.h"
#include "tests/support/practice/practice_stage.h"
#include "game/gameplay/character/player/third_person_controller.h"
#include "tests/game/gameplay/arena/bot_arena_fixture.h"

namespace bot_testing {
namespace {

using Blueprint::BlueprintData::AnimalMixClass;
using Gameplay::Character::Enemy::EnemyStatus;
using Utils::RandomUtil;

// Six upgrade rows: level L gives HPValue 100 + L, DamageValue 10 L, SpeedValue "+L".
class BotStatusTest : public BotArenaTest {
 protected:
  BotStatusTest() {
    auto& rows = Data::CacheInGame::Instance().CharacterStatusByUpgradeArr.data;
    // The table is shared and may already be filled; the number of rows is itself under test,
    // since it caps the level.
    rows.clear();
    for (int level = 1; level <= 6; ++level) {
      Blueprint::BlueprintData::CharacterStatusByUpgradeClass row;
      row.Level = level;
      row.HPValue = 100 + level;
      row.DamageValue = 10 * level;
      row.SpeedValue = "+" + std::to_string(level);
      rows.push_back(row);
    }
  }
};

struct LevelCase {
  int playerLevel;
  int drawn;
  int expected;
};

class BotStatusLevelTest : public BotStatusTest, public ::testing::WithParamInterface<LevelCase> {};

// The draw spans p - 2 to p + 2 (a scripted value outside the range asked for throws); the
// result stays within 1 and the row count minus one.
TEST_P(BotStatusLevelTest, DrawsAroundThePlayersLevelWithinOneAndTheRowCountMinusOne) {
  const auto& c = GetParam();
  RandomUtil::rd().Script({c.drawn});
  EXPECT_EQ(EnemyStatus::GetRandomBasicStatusLevel(c.playerLevel), c.expected);
}

// The draw is made first and limited afterwards: level 1 may draw -1 and gets 1, while level 6 may
// draw 8 and gets 5, because six rows cap the result at 5.
INSTANTIATE_TEST_SUITE_P(Levels, BotStatusLevelTest,
                         ::testing::Values(LevelCase{1, -1, 1}, LevelCase{1, 0, 1}, LevelCase{1, 3, 3},
                                           LevelCase{3, 1, 1}, LevelCase{3, 5, 5}, LevelCase{5, 7, 5},
                                           LevelCase{6, 4, 4}, LevelCase{6, 8, 5}));

TEST_F(BotStatusTest, TheDrawNeverReachesThreeAboveThePlayer) {
  // Level 3 asks for 1 to 5, so 6 is the first value refused; the exception therefore proves the
  // upper bound.
  RandomUtil::rd().Script({6});
  EXPECT_THROW(EnemyStatus::GetRandomBasicStatusLevel(3), std::out_of_range);
}

TEST_F(BotStatusTest, AddsPartsSwordAndOneDrawnUpgradeRowPerStatToTheTemplatesValues) {
  // The player is here only to have a move speed that the bot's set-up could change by mistake.
  auto player = practice::SpawnPlayer(glm::vec3(10.0f, 0.0f, 10.0f));
  runtime.Step();
  const float playerMoveSpeed = player->thirdPersonController->MoveSpeed;

  auto bot = engine::Instantiate(Gameplay::Character::Enemy::EnemyTemplate::Bot(), glm::vec3(0.0f),
                                 glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
                 ->GetComponent<Gameplay::Character::Enemy::Enemy>();
  AnimalMixClass signedPart;
  signedPart.HP = "+5";
  signedPart.Damage = "+2";
  signedPart.Speed = "-3";
  // This part has no Damage, and its numbers mix a plain and a signed text. Both forms have to be
  // read, and a missing value must add nothing.
  AnimalMixClass plainPart;
  plainPart.HP = "10";
  plainPart.Speed = "+4";
  bot->enemyBodyPartController->currentBodyPart = {
      signedPart, plainPart, Gameplay::Enemy::Body::EnemyBodyPartController::GetBaseAnimalMixClass("Head")};
  Blueprint::BlueprintData::SwordCollectionClass sword;
  sword.Damage = 12;
  bot->enemyWeaponEquipController->currentSword = sword;

  auto& profile = Data::UserLocalData::Instance();
  profile.HpUpgradeLevel = 3;
  profile.DamageUpgradeLevel = 1;
  profile.SpeedUpgradeLevel = 6;
  // All three draws lie at an end of their range, and the first and last would differ if the stats
  // read each other's level.
  RandomUtil::rd().Script({5, -1, 8});  // health, damage, speed: rows 5, 1 and 5
  auto& status = *bot->characterStatus;
  status.RandomEnemyStatus(bot);

  // Each sum is parts, then sword where it applies, then upgrade row: 120 health, 24 damage and a
  // speed of 6. The human head adds to none of them.
  EXPECT_EQ(status.Health, 5 + 10 + 105);
  EXPECT_EQ(status.Damage, 2 + 12 + 10);
  EXPECT_FLOAT_EQ(status.Speed, -3.0f + 4.0f + 5.0f);
  EXPECT_EQ(status.MinusHealth, 0);
  EXPECT_TRUE(status.CurrentCharacterBase == bot);
  EXPECT_TRUE(status.StartFightPrepareScreen);
  // Exactly three draws were made, one per stat.
  EXPECT_EQ(RandomUtil::rd().scriptedRemaining(), 0u);
  EXPECT_EQ(player->thirdPersonController->MoveSpeed, playerMoveSpeed) << "a bot's speed moves no one";
}

}  // namespace
}  // namespace bot_testing

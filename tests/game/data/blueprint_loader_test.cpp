/*
 * Checks how BlueprintLoader fills the CacheInGame singleton over several frames, one table a
 * frame in a fixed order. The fixture writes a small valid set of tables first; a test may then
 * replace or remove one before it creates the loader and steps the runtime. LoadedTables turns the
 * cache into a single progress number, which shows both how far loading came and where a bad table
 * stopped it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "game/data/blueprint_loader.h"
#include "game/data/cache_in_game.h"
#include "tests/game/scratch_assets.h"
#include "tests/support/log_capture.h"

namespace {

using Blueprint::BlueprintLoader;
using Data::CacheInGame;

// One small valid table per resource, in loading order.
const std::vector<std::pair<std::string, std::string>> kTables = {
    {"AnimalMixData", "BodyPart,Category,Animal,HP,Damage,Speed,IconName,UnlockCondition,UnlockAmount\r\n"
                      "Head,Rare,Cat,+8,+3,+2,cat_head,Coin,1200"},
    {"CharacterSizeByLevelUpData", "Level,ExpNeed,PlusHP,Scale\r\n1,0,0,1"},
    {"CharacterStatusByUpgradeData",
     "Level,HPCoinCost,HPDiamondCost,HPValue,DamageCoinCost,DamageDiamondCost,DamageValue,SpeedCoinCost,"
     "SpeedDiamondCost,SpeedValue\r\n1,100,5,150,100,5,70,100,5,100"},
    {"SwordCollectionData", "WeaponID,Category,Damage,UnlockCondition,UnlockAmount\r\n0,Common,10,Default,0"},
    {"FakeNameData", "Name\r\nAda"},
    {"InGameRankRewardData", "Rank,TrophyPoint,Coin,Diamond\r\n1,40,200,5"},
    {"PlayerRankingData", "TrophyPoint,RewardType,RewardValue,Rank,MultiplierInGameReward\r\n0,Coin,100,Wood,1"},
};

// How many tables, in loading order, the cache holds rows of.
int LoadedTables() {
  const CacheInGame& cache = CacheInGame::Instance();
  // The entries must stand in the same order as kTables, because the returned count is read as a
  // position in that list.
  const bool loaded[] = {
      !cache.AnimalMixArr.data.empty(),        !cache.CharacterSizeByLevelUpArr.data.empty(),
      !cache.CharacterStatusByUpgradeArr.data.empty(), !cache.SwordCollectionArr.data.empty(),
      !cache.FakeNameArr.data.empty(),         !cache.InGameRankRewardArray.data.empty(),
      !cache.PlayerRankingArray.data.empty(),
  };
  int count = 0;
  while (count < 7 && loaded[count]) ++count;
  // Rows found after the first gap fail the test, so a result of n means that exactly the first n
  // tables are loaded.
  for (int later = count; later < 7; ++later) EXPECT_FALSE(loaded[later]) << "table " << later << " out of order";
  return count;
}

class BlueprintLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Writing all tables before the test body runs lets a test overwrite just the one it is about.
    for (const auto& [name, text] : kTables) assets_.WriteTable(BlueprintLoader::RootPath + name, text);
  }

  game_data_testing::ScratchAssets assets_;
};

TEST_F(BlueprintLoaderTest, OneTableAtTheEndOfEachOfSevenFrames) {
  engine::Runtime runtime;
  engine::GameObject::Create("loader")->AddComponent<BlueprintLoader>();
  // Adding the component reads nothing yet; the first table arrives with the first step.
  EXPECT_EQ(LoadedTables(), 0);
  for (int frame = 1; frame <= 7; ++frame) {
    runtime.Step();
    EXPECT_EQ(LoadedTables(), frame) << "after frame " << frame;
  }
  // Further frames after the seventh must leave the finished cache as it is.
  runtime.RunFrames(3);
  EXPECT_EQ(LoadedTables(), 7);
  EXPECT_EQ(CacheInGame::Instance().PlayerRankingArray.data[0].Rank, "Wood");
}

TEST_F(BlueprintLoaderTest, ABrokenTableStopsTheLoadingThere) {
  // Two line breaks after the last row: a short row at the end.
  assets_.WriteTable("Blueprint_JSON/CharacterStatusByUpgradeData", kTables[2].second + "\r\n\r\n");
  testing_support::LogCapture log;
  engine::Runtime runtime;
  engine::GameObject::Create("loader")->AddComponent<BlueprintLoader>();
  // Ten frames are more than the seven a full load takes, so a low count means that loading
  // stopped, not that it is still going on.
  runtime.RunFrames(10);

  // The broken table is the third, so the two before it stay loaded and nothing after it is read.
  EXPECT_EQ(LoadedTables(), 2);
  const auto errors = log.Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Blueprint_JSON/CharacterStatusByUpgradeData, row 2"), std::string::npos) << errors[0];
}

TEST_F(BlueprintLoaderTest, AnEmptyLevelTableStopsTheLoadingAtStartWithAnErrorNamingIt) {
  // A column line without rows is a valid split but an error for a load, so the second table ends
  // the loading with only the first one in the cache.
  assets_.WriteTable("Blueprint_JSON/CharacterSizeByLevelUpData", "Level,ExpNeed,PlusHP,Scale\r\n");
  testing_support::LogCapture log;
  engine::Runtime runtime;
  engine::GameObject::Create("loader")->AddComponent<BlueprintLoader>();
  runtime.RunFrames(10);

  EXPECT_EQ(LoadedTables(), 1);
  const auto errors = log.Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Blueprint_JSON/CharacterSizeByLevelUpData: the table has no rows"), std::string::npos)
      << errors[0];
}

TEST_F(BlueprintLoaderTest, AMissingTableStopsTheLoadingThere) {
  std::filesystem::remove(engine::Resources::Root() / "Blueprint_JSON/FakeNameData.csv");
  testing_support::LogCapture log;
  engine::Runtime runtime;
  engine::GameObject::Create("loader")->AddComponent<BlueprintLoader>();
  runtime.RunFrames(10);

  // FakeNameData is fifth in loading order, which leaves four tables.
  EXPECT_EQ(LoadedTables(), 4);
  EXPECT_TRUE(log.Contains("no text resource at 'Blueprint_JSON/FakeNameData'"));
}

TEST_F(BlueprintLoaderTest, ALaterLoaderReadsEveryTableAgain) {
  engine::Runtime runtime;
  engine::GameObject::Create("loader")->AddComponent<BlueprintLoader>();
  runtime.RunFrames(7);
  // Changed only after the first loader has finished, so the new names can come only from a second
  // read.
  assets_.WriteTable("Blueprint_JSON/FakeNameData", "Name\r\nBob\r\nCyd");
  engine::GameObject::Create("second loader")->AddComponent<BlueprintLoader>();
  runtime.RunFrames(7);
  const auto& names = CacheInGame::Instance().FakeNameArr.data;
  // Two rows and not three: the second load replaces Ada instead of adding to her.
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].Name, "Bob");
}

TEST_F(BlueprintLoaderTest, ShowDataLogsEveryAnimal) {
  assets_.WriteTable("Blueprint_JSON/AnimalMixData",
                     "BodyPart,Category,Animal,HP,Damage,Speed,IconName,UnlockCondition,UnlockAmount\r\n"
                     "Head,,Cat,,,,,,0\r\nArm,,Dog,,,,,,0");
  engine::Runtime runtime;
  auto loader = engine::GameObject::Create("loader")->AddComponent<BlueprintLoader>();
  // A single frame is enough, since AnimalMixData is the first table to load.
  runtime.Step();
  // Capturing starts after the load, so the list below holds only what ShowData logs.
  testing_support::LogCapture log;
  loader->ShowData();
  EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"Cat", "Dog"}));
}

}  // namespace

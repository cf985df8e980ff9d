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
    {"AnimalMixData", "BodyPart,Animal\r\nHead,Cat"},
    {"CharacterSizeByLevelUpData", "Level,ExpNeed\r\n1,0"},
    {"CharacterStatusByUpgradeData", "Level,HPValue\r\n1,150"},
    {"SwordCollectionData", "WeaponID,Category\r\n0,Common"},
    {"FakeNameData", "Name\r\nAda"},
    {"InGameRankRewardData", "Rank,Coin\r\n1,200"},
    {"PlayerRankingData", "TrophyPoint,Rank\r\n0,Wood"},
};

// How many tables, in loading order, the cache holds rows of.
int LoadedTables() {
  const CacheInGame& cache = CacheInGame::Instance();
  const bool loaded[] = {
      !cache.AnimalMixArr.data.empty(),        !cache.CharacterSizeByLevelUpArr.data.empty(),
      !cache.CharacterStatusByUpgradeArr.data.empty(), !cache.SwordCollectionArr.data.empty(),
      !cache.FakeNameArr.data.empty(),         !cache.InGameRankRewardArray.data.empty(),
      !cache.PlayerRankingArray.data.empty(),
  };
  int count = 0;
  while (count < 7 && loaded[count]) ++count;
  for (int later = count; later < 7; ++later) EXPECT_FALSE(loaded[later]) << "table " << later << " out of order";
  return count;
}

class BlueprintLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CacheInGame::SetInstance(nullptr);
    for (const auto& [name, text] : kTables) assets_.WriteTable(BlueprintLoader::RootPath + name, text);
  }
  void TearDown() override { CacheInGame::SetInstance(nullptr); }

  game_data_testing::ScratchAssets assets_;
};

TEST_F(BlueprintLoaderTest, OneTableAtTheEndOfEachOfSevenFrames) {
  engine::Runtime runtime;
  engine::GameObject::Create("loader")->AddComponent<BlueprintLoader>();
  EXPECT_EQ(LoadedTables(), 0);
  for (int frame = 1; frame <= 7; ++frame) {
    runtime.Step();
    EXPECT_EQ(LoadedTables(), frame) << "after frame " << frame;
  }
  runtime.RunFrames(3);
  EXPECT_EQ(LoadedTables(), 7);
  EXPECT_EQ(CacheInGame::Instance().PlayerRankingArray.data[0].Rank, "Wood");
}

TEST_F(BlueprintLoaderTest, ABrokenTableStopsTheLoadingThere) {
  // Two columns and a line break after the last row: a short row at the end.
  assets_.WriteTable("Blueprint_JSON/CharacterStatusByUpgradeData", "Level,HPValue\r\n1,150\r\n");
  testing_support::LogCapture log;
  engine::Runtime runtime;
  engine::GameObject::Create("loader")->AddComponent<BlueprintLoader>();
  runtime.RunFrames(10);

  EXPECT_EQ(LoadedTables(), 2);
  const auto errors = log.Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Blueprint_JSON/CharacterStatusByUpgradeData, row 2"), std::string::npos) << errors[0];
}

TEST_F(BlueprintLoaderTest, AMissingTableStopsTheLoadingThere) {
  std::filesystem::remove(engine::Resources::Root() / "Blueprint_JSON/FakeNameData.csv");
  testing_support::LogCapture log;
  engine::Runtime runtime;
  engine::GameObject::Create("loader")->AddComponent<BlueprintLoader>();
  runtime.RunFrames(10);

  EXPECT_EQ(LoadedTables(), 4);
  EXPECT_TRUE(log.Contains("no text resource at 'Blueprint_JSON/FakeNameData'"));
}

TEST_F(BlueprintLoaderTest, ALaterLoaderReadsEveryTableAgain) {
  engine::Runtime runtime;
  engine::GameObject::Create("loader")->AddComponent<BlueprintLoader>();
  runtime.RunFrames(7);
  assets_.WriteTable("Blueprint_JSON/FakeNameData", "Name\r\nBob\r\nCyd");
  engine::GameObject::Create("second loader")->AddComponent<BlueprintLoader>();
  runtime.RunFrames(7);
  const auto& names = CacheInGame::Instance().FakeNameArr.data;
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].Name, "Bob");
}

TEST_F(BlueprintLoaderTest, ShowDataLogsEveryAnimal) {
  assets_.WriteTable("Blueprint_JSON/AnimalMixData", "Animal\r\nCat\r\nDog");
  engine::Runtime runtime;
  auto loader = engine::GameObject::Create("loader")->AddComponent<BlueprintLoader>();
  runtime.Step();
  testing_support::LogCapture log;
  loader->ShowData();
  EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"Cat", "Dog"}));
}

}  // namespace

/*
 * Tests the lookups of the CacheInGame singleton on rows put straight into its arrays, without
 * loading any table. Upgrade rows are found by exact level, ranking rows by the threshold that the
 * player's trophy points have reached. The random level draw keeps its state in the cache between
 * calls, so those tests depend on the sequence of calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "game/data/cache_in_game.h"
#include "game/data/user_local_data.h"

namespace {

using Blueprint::BlueprintData::CharacterStatusByUpgradeClass;
using Blueprint::BlueprintData::PlayerRankingClass;
using Data::CacheInGame;
using Data::UserLocalData;

class CacheInGameTest : public ::testing::Test {
 protected:

  static CharacterStatusByUpgradeClass Upgrade(int level, int hpValue) {
    CharacterStatusByUpgradeClass row;
    row.Level = level;
    row.HPValue = hpValue;
    return row;
  }
  static PlayerRankingClass Step(int trophyPoint, const char* rank) {
    PlayerRankingClass row;
    row.TrophyPoint = trophyPoint;
    row.Rank = rank;
    return row;
  }
};

TEST_F(CacheInGameTest, UpgradeRowsByLevelAndTheUpgradeCap) {
  CacheInGame& cache = CacheInGame::Instance();
  // Level 2 appears twice, so the four rows reach only level 3. The upgrade cap goes by the number
  // of rows: 3 is still below 4 and may upgrade, 4 may not.
  cache.CharacterStatusByUpgradeArr.data = {Upgrade(1, 150), Upgrade(2, 160), Upgrade(2, 999), Upgrade(3, 170)};

  ASSERT_NE(cache.GetCharacterStatusByUpgradeClassByLevel(2), nullptr);
  EXPECT_EQ(cache.GetCharacterStatusByUpgradeClassByLevel(2)->HPValue, 160);  // the first row of the level
  EXPECT_EQ(cache.GetCharacterStatusByUpgradeClassByLevel(4), nullptr);
  EXPECT_EQ(cache.GetCharacterStatusByUpgradeClassByLevel(0), nullptr);
  EXPECT_TRUE(cache.CheckIfCanUpgrade(3));
  EXPECT_FALSE(cache.CheckIfCanUpgrade(4));  // as many as the rows
}

TEST_F(CacheInGameTest, RankingRowByTrophyPoints) {
  CacheInGame& cache = CacheInGame::Instance();
  // The row sought is the last one whose threshold does not exceed the points: 39 gives Wood, and
  // 40 gives "Bronze 2", the later of the two equal steps. Below the first step there is no row.
  cache.PlayerRankingArray.data = {Step(10, "Wood"), Step(40, "Bronze"), Step(40, "Bronze 2"), Step(100, "Silver")};
  struct Case {
    int trophyPoint;
    std::optional<std::string> rank;
  };
  const Case cases[] = {
      {9, std::nullopt}, {10, "Wood"}, {39, "Wood"}, {40, "Bronze 2"}, {99, "Bronze 2"}, {100, "Silver"}, {5000, "Silver"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trophyPoint);
    // The lookup takes no argument; it reads the points from the profile singleton.
    UserLocalData::Instance().TrophyPoint = c.trophyPoint;
    const PlayerRankingClass* row = cache.GetPlayerRankingClassByTrophyPoint();
    ASSERT_EQ(row != nullptr, c.rank.has_value());
    if (row) {
      EXPECT_EQ(row->Rank, *c.rank);
    }
  }
}

TEST_F(CacheInGameTest, RandomLevelIndexDealsEveryIndexBeforeRepeating) {
  CacheInGame& cache = CacheInGame::Instance();
  std::vector<int> drawn;
  // The first call fixes the total at 3; the 50 passed later is ignored, or indexes beyond 2 would
  // turn up.
  for (int call = 0; call < 6; ++call) drawn.push_back(cache.RandomLevelIndex(call == 0 ? 3 : 50));
  std::vector<int> firstRound(drawn.begin(), drawn.begin() + 3);
  std::vector<int> secondRound(drawn.begin() + 3, drawn.end());
  std::sort(firstRound.begin(), firstRound.end());
  std::sort(secondRound.begin(), secondRound.end());
  // The order within a round is random, so the rounds are sorted and compared as sets.
  EXPECT_EQ(firstRound, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(secondRound, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(cache.totalLevel, 3);
}

TEST_F(CacheInGameTest, RandomLevelIndexOfNoLevelsRecordsNothing) {
  CacheInGame& cache = CacheInGame::Instance();
  for (int call = 0; call < 3; ++call) EXPECT_EQ(cache.RandomLevelIndex(0), -1);
  // A recorded -1 would count as a level already dealt.
  EXPECT_TRUE(cache.excludeLevelIndexList.empty());
  EXPECT_EQ(cache.RandomLevelIndex(5), -1);  // the total stays fixed at 0
}

}  // namespace

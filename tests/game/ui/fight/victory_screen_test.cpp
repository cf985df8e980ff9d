/*
 * Checks how a finished fight is turned into a place, a reward and the way back to the lobby. A
 * test prepares the ranking board or the experience of player and bots, sets the reward and
 * multiplier tables in CacheInGame, and then calls Win. Opening the screen already pays: it works
 * out the place, adds trophies, coins and diamonds to the shared profile and fills the slots, so
 * tables and profile have to be ready before. From there the player can double the reward with an
 * ad or decline and leave.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/arena/bots/enemy.h"
#include "game/gameplay/character/player/player.h"
#include "tests/support/practice/practice_stage.h"
#include "game/gameplay/character/status/character_level_controller.h"
#include "tests/game/ui/fight/fight_screens_fixture.h"

namespace fight_screens_testing {
namespace {

using Data::CacheInGame;
using Data::UserLocalData;
using engine::Ref;
using Manager::UIManager;
using platform::AdFormat;
using UI::Screen::Victory::VictoryRewardByRank;
using Reward = Blueprint::BlueprintData::InGameRankRewardClass;

// A row of the ranking table: from this many trophy points on, coins and diamonds are multiplied
// by this factor.
struct Step {
  int trophyPoint;
  float multiplier;
};

class VictoryTest : public FightScreensTest {
 protected:
  void SetUp() override {
    FightScreensTest::SetUp();
    practice::BuildStage();
    player = practice::SpawnPlayer({0.0f, 0.0f, 0.0f});
    UIManager::Instance()->OpenUI("InFightScreen");
    runtime.Step();
    // The columns are place, trophy points, coins and diamonds. The last place pays no diamonds,
    // which the test of the hidden slot relies on.
    Rewards({{1, 40, 200, 5}, {2, 34, 170, 4}, {3, 30, 150, 3}, {4, 26, 130, 2}, {5, 20, 25, 0}});
    // A single step with factor 1 pays the amounts as they stand in the table, unless a test sets
    // steps of its own.
    Steps({{0, 1.0f}});
  }
  // Shares its name with the getter below: called with rows it replaces the reward table, called
  // without arguments it returns the screen's reward widget.
  static void Rewards(const std::vector<Reward>& rows) { CacheInGame::Instance().InGameRankRewardArray.data = rows; }
  static void Steps(const std::vector<Step>& steps) {
    auto& rows = CacheInGame::Instance().PlayerRankingArray.data;
    // The steps given here replace those from SetUp instead of adding to them.
    rows.clear();
    for (const auto& step : steps) {
      Blueprint::BlueprintData::PlayerRankingClass row;
      row.TrophyPoint = step.trophyPoint;
      row.MultiplierInGameReward = step.multiplier;
      rows.push_back(row);
    }
  }
  // Bots of the fight with their experience; the player's is `playerExp`.
  void Fighters(int playerExp, const std::vector<int>& botExps) {
    player->characterLevelController->Exp = playerExp;
    auto& bots = CacheInGame::Instance().CharacterBaseInFightList;
    for (std::size_t i = 0; i < botExps.size(); ++i) {
      auto bot = practice::SpawnSparringBot(
          {.position = {5.0f + 2.0f * static_cast<float>(i), 0.0f, 5.0f}, .charId = static_cast<int>(i)});
      bot->characterLevelController->Exp = botExps[i];
      // The place by experience is counted over this list, so a bot left out of it would not
      // affect the result.
      bots.push_back(bot);
    }
    runtime.Step();
  }
  // A place by experience alone: `place - 1` bots ahead of the player, the rest behind.
  void PlaceByExperience(int place) {
    // For place 3 this makes two bots with 10 and one with 1, around the player's 5. The place
    // must be at least 1, as 0 would turn -1 into a huge size.
    std::vector<int> exps(static_cast<std::size_t>(place - 1), 10);
    exps.push_back(1);
    Fighters(5, exps);
  }
  void Win() { UIManager::Instance()->OpenUI("VictoryScreen", "InFightScreen"); }

  const VictoryRewardByRank& Rewards() const { return *victory->victoryRewardByRank; }
  bool SlotShown(int slot) const { return Rewards().itemRewardObjList[static_cast<std::size_t>(slot)]->activeSelf(); }
  std::string SlotText(int slot) const {
    return Rewards().rewardAmountTxtList[static_cast<std::size_t>(slot)]->text();
  }
  static UserLocalData& Profile() { return UserLocalData::Instance(); }

  Ref<Gameplay::Character::Player::Player> player;
};

TEST_F(VictoryTest, ThePlaceIsTheBoardsRowWhateverTheExperience) {
  Fighters(1, {50, 40});
  auto& board = *inFight->boardRankingContainer;
  board.UpdateBoardRanking("Bot A", 50);
  board.UpdateBoardRanking("Bot B", 40);
  board.UpdateBoardRanking("Bot C", 30);
  // The fourth row of the board. By experience the player, with 1 against 50 and 40, would be
  // third, so the expected #4 can come from the board alone.
  board.UpdateBoardRanking(Profile().PlayerName, 20);
  Win();
  EXPECT_EQ(victory->CalculatePlayerRank(), 4);
  EXPECT_EQ(victory->inGameRankTxt->text(), "#4");
}

TEST_F(VictoryTest, OffTheBoardThePlaceCountsTheBotsWithMoreExperienceDeadOnesIncludedTiesForThePlayer) {
  // 50 and 40 are ahead of the player's 30, the equal 30 does not count and 10 is behind, which
  // makes place 3.
  Fighters(30, {50, 30, 10, 40});
  // Removes the level controller of the bot with 40. If its experience were lost with it, the
  // player would move up to #2.
  engine::Destroy(CacheInGame::Instance().CharacterBaseInFightList[3]->CharacterLevelController()->gameObject());
  runtime.Step();
  Win();
  EXPECT_EQ(victory->inGameRankTxt->text(), "#3");
}

TEST_F(VictoryTest, PlacesOneToThreeShowTheirIconAndLaterPlacesOnlyTheNumber) {
  // An empty icon means the image must be hidden. Place 4 comes last, so the icon left from place
  // 3 has to disappear again.
  const std::vector<std::pair<int, std::string>> cases = {{1, "rank_1"}, {2, "rank_2"}, {3, "rank_3"}, {4, ""}};
  for (const auto& [place, icon] : cases) {
    victory->UpdateRankStatus(place);
    EXPECT_EQ(victory->inGameRankTxt->text(), "#" + std::to_string(place));
    EXPECT_EQ(victory->rankIconImg->owner().activeSelf(), !icon.empty()) << place;
    if (!icon.empty()) {
      EXPECT_EQ(victory->rankIconImg->sprite()->name, icon);
      EXPECT_EQ(victory->rankIconImg->rectTransform()->sizeDelta(), glm::vec2(180.0f, 180.0f));
    }
  }
}

TEST_F(VictoryTest, APlacePaysItsRowWithCoinsAndDiamondsTimesTheMultiplierInSinglePrecision) {
  int& moneyUpdates = Count("MoneyAmountUpdateSignal");
  Steps({{0, 1.0f}, {100, 1.5f}});
  // 120 points reach the step at 100, so the factor is 1.5. Place 5 pays 25 coins, 25 * 1.5 =
  // 37.5, and the fraction is dropped to give 37.
  Profile().TrophyPoint = 120;
  PlaceByExperience(5);
  Win();
  EXPECT_EQ(Profile().TrophyPoint, 140);  // trophy points are not multiplied
  EXPECT_EQ(Profile().CoinArchived, 37);
  EXPECT_EQ(Profile().DiamondArchived, 0);
  EXPECT_EQ(SlotText(VictoryRewardByRank::CoinSlot), "+37");
  EXPECT_EQ(SlotText(VictoryRewardByRank::TrophySlot), "+20");
  // A reward of 0 hides its slot instead of showing "+0".
  EXPECT_FALSE(SlotShown(VictoryRewardByRank::DiamondSlot));
  EXPECT_EQ(Rewards().rewardValue[VictoryRewardByRank::DiamondSlot], 0.0f);
  EXPECT_EQ(moneyUpdates, 1);
  EXPECT_EQ(Plays("SfxWin"), 1);
}

TEST_F(VictoryTest, TheMultiplierIsTheStepReachedBeforeThisFightsTrophies) {
  Steps({{0, 1.0f}, {100, 2.0f}});
  // 90 + 40 = 130 passes the step at 100, but the factor is taken before the trophies are added.
  // So 200 coins are paid and not 400.
  Profile().TrophyPoint = 90;
  PlaceByExperience(1);
  Win();
  EXPECT_EQ(Profile().TrophyPoint, 130);
  EXPECT_EQ(Profile().CoinArchived, 200);
}

TEST_F(VictoryTest, BelowTheFirstStepNothingIsMultipliedAndTheRewardIsStillPaid) {
  Steps({{50, 1.5f}, {100, 2.0f}});
  // Ten points are below the lowest step of 50. Falling back to that step would pay 170 * 1.5 =
  // 255 coins instead of 170.
  Profile().TrophyPoint = 10;
  PlaceByExperience(2);
  Win();
  EXPECT_EQ(Profile().CoinArchived, 170);
  EXPECT_EQ(Profile().DiamondArchived, 4);
  EXPECT_EQ(Profile().TrophyPoint, 44);
}

TEST_F(VictoryTest, APlaceWithoutItsRowOrBeyondTheTablePaysNothingAndShowsNoSlot) {
  struct Case {
    const char* what;
    std::vector<Reward> rows;
    int place;
  };
  // In the first case the third row belongs to place 4, so a lookup by position would pay the
  // wrong place. In the second case the table simply ends before place 3.
  const std::vector<Case> cases = {
      {"within the count, row missing", {{1, 40, 200, 5}, {2, 34, 170, 4}, {4, 26, 130, 2}}, 3},
      {"beyond the table", {{1, 40, 200, 5}, {2, 34, 170, 4}}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rewards(c.rows);
    // Called without opening the screen, so the two cases can run one after the other on the same
    // profile, which has to stay at 0.
    victory->victoryRewardByRank->ShowAndEarnRewardByRank(c.place);
    for (int slot : {0, 1, 2}) {
      EXPECT_FALSE(SlotShown(slot));
      EXPECT_EQ(Rewards().rewardValue[static_cast<std::size_t>(slot)], 0.0f);
    }
    EXPECT_EQ(Profile().TrophyPoint, 0);
    EXPECT_EQ(Profile().CoinArchived, 0);
  }
}

TEST_F(VictoryTest, TheFightsKillsAreAddedToTheSavedCount) {
  Profile().KillCount = 2;
  // Three kills go through the in-fight counter. The profile ends at 2 + 3 = 5, while the victory
  // screen shows just the 3 of this fight.
  for (int i = 0; i < 3; ++i) inFight->killCountTxt->PlusKillCount();
  PlaceByExperience(4);
  Win();
  EXPECT_EQ(Profile().KillCount, 5);
  EXPECT_EQ(victory->killCountTxt->text(), "3");
}

TEST_F(VictoryTest, TheDoublePaysTheSameRewardOnceLocksTheButtonsAndLeaves1Point7SecondsLater) {
  RewardedReady();
  PlaceByExperience(2);
  Win();
  ASSERT_EQ(Profile().CoinArchived, 170);
  ASSERT_TRUE(victory->watchAdsBtn->Click());
  EXPECT_EQ(ads->placement, "Double_Reward_On_Victory_Screen");
  // The reward is reported twice but paid once more: 170 + 170 = 340 coins, where another payment
  // would make 510. Trophies go from 34 to 68 and diamonds from 4 to 8.
  WatchRewarded(2);

  EXPECT_TRUE(victory->canNotClickBtn);
  EXPECT_EQ(Profile().TrophyPoint, 68);
  EXPECT_EQ(Profile().CoinArchived, 340);
  EXPECT_EQ(Profile().DiamondArchived, 8);
  // Both buttons are pressed during the lock. Neither may leave early nor ask for another ad, so
  // the show requests stay at 1.
  victory->noBtn->Click();
  victory->watchAdsBtn->Click();
  EXPECT_EQ(sdk->slot(AdFormat::Rewarded).showRequests, 1);
  EXPECT_FALSE(Open("LoadingToLobbyScreen"));

  // Still short of 1.7 s, though the coin text has already reached the doubled amount. The next
  // 0.25 s make 1.75 s and pass the limit.
  RunFor(1.5);
  EXPECT_EQ(SlotText(VictoryRewardByRank::CoinSlot), "+340");
  EXPECT_FALSE(Open("LoadingToLobbyScreen"));
  RunFor(0.25);
  EXPECT_TRUE(Open("LoadingToLobbyScreen"));
  EXPECT_FALSE(Open("VictoryScreen"));
  EXPECT_EQ(Profile().CoinArchived, 340);
}

TEST_F(VictoryTest, TheDoubleRepeatsOnlyWhatThisVictoryPaid) {
  // First place pays trophies and nothing else, so coins and diamonds have nothing to double.
  Rewards({{1, 40, 0, 0}, {2, 0, 0, 0}});
  PlaceByExperience(1);
  // Doubling the saved total instead of this victory's payment would turn the 500 into 1000.
  Profile().CoinArchived = 500;  // an earlier victory's coins
  Win();
  RewardedReady();
  victory->watchAdsBtn->Click();
  WatchRewarded();
  EXPECT_EQ(Profile().TrophyPoint, 80);
  EXPECT_EQ(Profile().CoinArchived, 500);
  EXPECT_EQ(Profile().DiamondArchived, 0);
}

TEST_F(VictoryTest, ADoubleOfNothingLeavesAtOnce) {
  // Place 9 is beyond the five rows, so nothing was paid. The ad then has nothing to add, and the
  // screen leaves without the 1.7 s wait.
  PlaceByExperience(9);
  Win();
  RewardedReady();
  victory->watchAdsBtn->Click();
  WatchRewarded();
  EXPECT_TRUE(Open("LoadingToLobbyScreen"));
}

TEST_F(VictoryTest, DecliningLeavesWithAnInterstitialAndWithoutAReadyAdTheDoubleWaits) {
  PlaceByExperience(2);
  Win();
  // Pressed with no ad ready: no show is requested and the screen stays open. The press must not
  // lock the buttons either, as declining has to work below.
  victory->watchAdsBtn->Click();
  EXPECT_EQ(sdk->slot(AdFormat::Rewarded).showRequests, 0);
  EXPECT_TRUE(Open("VictoryScreen"));

  clock->Advance(31.0);
  sdk->LoadSucceeds(AdFormat::Interstitial);
  ASSERT_TRUE(victory->noBtn->Click());
  EXPECT_TRUE(Open("LoadingToLobbyScreen"));
  EXPECT_EQ(CallCount("ShowInterstitial(inter-unit)"), 1);
}

}  // namespace
}  // namespace fight_screens_testing

/*
 * Checks how experience turns into levels, health, size, level bar and ranking points for the
 * player and the bots of the fight fixture. A gain is either a given amount or, on a kill, a share
 * of the gap to the next threshold, and one gain raises the level by one step of the table at
 * most. The thresholds come from the fixture's rows: 10, 25 and 60. Gains of both kinds of fighter
 * reach the ranking board, while the sound, the camera signal and the level bar belong to the
 * player.
 */
#include <gtest/gtest.h>

#include "game/core/observer.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "tests/game/gameplay/character/fight_fixture.h"

namespace {

using fight_fixture::FightFixture;
using Gameplay::Character::Player::CharacterLevelController;

TEST(KillShareTest, ThreeTenthsOfTheGapRoundedHalfToEvenInSinglePrecision) {
  struct Case {
    int gap;
    int gain;
  };
  // 5 x 0.3f is 1.5 exactly (to even: 2), 15 x 0.3f is 4.5 (to even: 4), 25 x 0.3f lies just
  // above 7.5.
  for (const Case& c : {Case{10, 3}, Case{5, 2}, Case{15, 4}, Case{35, 10}, Case{25, 8}, Case{1, 0}}) {
    // A gap of 35 gives 10.5, which goes to the even 10; a gap of 1 gives 0.3 and so 0, which
    // means a kill one point short of a level adds nothing.
    EXPECT_EQ(CharacterLevelController::KillShare(c.gap), c.gain) << "gap " << c.gap;
  }
}

class LevelTest : public FightFixture {
 protected:
  const UI::Screen::InFight::BoardRanking::BoardRankingChild& Row(int index) const {
    // Rows are in ranking order, so index 0 is the leader.
    return *inFightScreen->boardRankingContainer->boardRankingChildren[static_cast<std::size_t>(index)];
  }
};

TEST_F(LevelTest, LevelsClimbRowByRowWithGrowthSoundAndCameraSignal) {
  auto& level = *player.level;
  EXPECT_EQ(level.CurrentLevel(), 1);
  EXPECT_EQ(level.ExpNeed(), 10);

  level.PlusExp(10);
  EXPECT_EQ(level.CurrentLevel(), 2);
  EXPECT_EQ(level.ExpNeed(), 25);
  EXPECT_EQ(player.status->Health, 150);  // row 2 brings 30
  EXPECT_EQ(SoundPlays("SfxLevelUp"), 1);
  EXPECT_TRUE(player.vfx->levelUpVfx->activeSelf());
  EXPECT_EQ(camScales(), std::vector<float>{1.1f});

  level.PlusExpOnKill();  // gap 25 - 10 = 15 gives 4
  EXPECT_EQ(level.Exp, 14);
  EXPECT_EQ(level.CurrentLevel(), 2);

  level.PlusExp(11);  // exactly 25: the test is "at least"
  EXPECT_EQ(level.CurrentLevel(), 3);
  EXPECT_EQ(level.ExpNeed(), 60);
  EXPECT_EQ(SoundPlays("SfxLevelUp"), 2);
  EXPECT_EQ((camScales()), (std::vector<float>{1.1f, 1.2f}));
  // The second level came in the same frame as the first, so its growth gets two frames before the
  // result is read: 150 + 40 = 190.
  runtime.RunFrames(2);
  EXPECT_EQ(player.status->Health, 190);
  EXPECT_EQ(player.status->Scale, 1.2f);
}

TEST_F(LevelTest, OneCheckAdvancesOneLevelAndSkipsTheRowsInBetween) {
  auto& level = *player.level;
  level.PlusExp(5);
  // 5 + 20 = 25 passes the threshold of 10 and also meets that of 25, but a single check applies
  // only the row it was waiting for.
  level.PlusExp(20);
  EXPECT_EQ(level.Exp, 25);
  EXPECT_EQ(level.CurrentLevel(), 2);
  EXPECT_EQ(level.ExpNeed(), 60);  // the first row above 25: row 3 is never reached
  EXPECT_EQ(player.status->Health, 150);
  EXPECT_EQ(camScales(), std::vector<float>{1.1f});
  level.PlusExp(35);
  // 25 + 35 = 60 meets the awaited row directly, so the level goes from 2 to 4.
  EXPECT_EQ(level.CurrentLevel(), 4);
}

TEST_F(LevelTest, TheTopRowIsAppliedOnceAndLaterGainsOnlyCount) {
  auto& level = *player.level;
  level.PlusExp(10);
  level.PlusExp(15);
  level.PlusExp(35);
  EXPECT_EQ(level.CurrentLevel(), 4);
  EXPECT_TRUE(level.isAtTopLevel);
  // With both thresholds equal, the bar's usual fraction would divide by zero; at the top it is
  // expected to be simply full.
  EXPECT_EQ(level.ExpNeed(), level.PreNeedExp());
  EXPECT_EQ(inFightScreen->inGameLevelBar->progress, 1.0f);
  runtime.RunFrames(2);
  EXPECT_EQ(player.status->Health, 240);  // 120 + 30 + 40 + 50
  EXPECT_EQ(player.status->Scale, 1.3f);
  EXPECT_EQ((camScales()), (std::vector<float>{1.1f, 1.2f, 1.3f}));

  level.PlusExp(100);
  level.PlusExpOnKill();
  // 60 + 100 = 160: the kill adds nothing, because no gap is left at the top.
  EXPECT_EQ(level.Exp, 160);
  EXPECT_EQ(level.CurrentLevel(), 4);
  EXPECT_EQ(SoundPlays("SfxLevelUp"), 3);
  EXPECT_EQ(camScales().size(), 3u);
  runtime.RunFrames(2);
  EXPECT_EQ(player.status->Health, 240);
  EXPECT_EQ(Row(0).GetCurrentPName(), "Hero");
  // The board still counts the points gained after the last level.
  EXPECT_EQ(Row(0).currentPoint, 160);
}

TEST_F(LevelTest, AGainPastTheLastThresholdFromBelowClimbsOnARowPerCheck) {
  auto& level = *bots[0].level;
  level.PlusExp(70);  // past 60, from level 1
  EXPECT_EQ(level.CurrentLevel(), 2);
  EXPECT_FALSE(level.isAtTopLevel);
  EXPECT_EQ(bots[0].status->Health, 130);
  // No threshold lies above 70, so even a gain of 1 is enough to apply the next row. The top flag
  // waits until the last row has been applied.
  level.PlusExp(1);
  EXPECT_EQ(level.CurrentLevel(), 3);
  EXPECT_FALSE(level.isAtTopLevel);
  level.PlusExp(1);
  EXPECT_EQ(level.CurrentLevel(), 4);
  EXPECT_TRUE(level.isAtTopLevel);
  runtime.RunFrames(2);
  EXPECT_EQ(bots[0].status->Health, 220);  // 100 + 30 + 40 + 50
  // Switched off by hand, so that a further level-up would be seen turning it on again.
  bots[0].vfx->levelUpVfx->SetActive(false);
  level.PlusExp(5);
  EXPECT_FALSE(bots[0].vfx->levelUpVfx->activeSelf());
  EXPECT_EQ(bots[0].status->Health, 220);
}

TEST_F(LevelTest, ABotLevelsUpWithTheEffectOnly) {
  // Kept for comparison: the bar shows the player's progress, and a bot's gain must leave it
  // alone.
  const float barBefore = inFightScreen->inGameLevelBar->progress;
  bots[0].level->PlusExp(10);
  EXPECT_EQ(bots[0].level->CurrentLevel(), 2);
  EXPECT_TRUE(bots[0].vfx->levelUpVfx->activeSelf());
  EXPECT_EQ(bots[0].status->Health, 130);
  EXPECT_EQ(bots[0].object->transform().localScale(), glm::vec3(1.1f));
  EXPECT_EQ(SoundPlays("SfxLevelUp"), 0);
  EXPECT_TRUE(camScales().empty());
  EXPECT_EQ(inFightScreen->inGameLevelBar->progress, barBefore);
}

TEST_F(LevelTest, EveryPlayerGainRefreshesTheLevelBar) {
  player.level->PlusExp(4);
  // From a start of 0 toward 10: 4 / 10.
  EXPECT_FLOAT_EQ(inFightScreen->inGameLevelBar->progress, 0.4f);
  player.level->PlusExp(8);  // level 2: (12 - 10) / (25 - 10)
  EXPECT_FLOAT_EQ(inFightScreen->inGameLevelBar->progress, 2.0f / 15.0f);
}

TEST_F(LevelTest, GainsFeedTheRankingBoard) {
  bots[0].level->PlusExp(4);
  player.level->PlusExp(2);
  // The points are now 4, 3 and 2, so the order on the board differs from the order of the gains.
  bots[1].level->PlusExpOnKill();  // gap 10 gives 3
  EXPECT_EQ(Row(0).GetCurrentPName(), "Bot0");
  EXPECT_EQ(Row(1).GetCurrentPName(), "Bot1");
  EXPECT_EQ(Row(1).currentPoint, 3);
  EXPECT_EQ(Row(2).GetCurrentPName(), "Hero");
  // The rank counts from 1, while Row counts from 0.
  EXPECT_EQ(inFightScreen->boardRankingContainer->GetPlayerRankIfHave(), 3);
}

TEST_F(LevelTest, AfterTheFightEndsGainsAreIgnored) {
  player.level->PlusExp(4);
  Utils::Pattern::Observer::Instance().Notify(CommonData::ConstSignalName::EndFightSignal);
  // Enough for a level if it counted, since 4 + 20 passes 10; the stored 4 shows that it was
  // dropped.
  player.level->PlusExp(20);
  player.level->PlusExpOnKill();
  bots[0].level->PlusExp(20);
  EXPECT_EQ(player.level->Exp, 4);
  EXPECT_EQ(bots[0].level->Exp, 0);
  EXPECT_EQ(Row(0).GetCurrentPName(), "Hero");
  EXPECT_EQ(Row(0).currentPoint, 4);
  // The bot's ignored gain must not put it on the board either, so the second row has no name.
  EXPECT_EQ(Row(1).GetCurrentPName(), "");
}

}  // namespace

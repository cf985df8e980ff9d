/*
 * Follows the in-fight HUD through whole fights: the READY and GO countdown, the sixty-second
 * clock, the revive pause, the time-out, the kill counter and the level bar. The tests act through
 * the same screen openings and signals as the game, then let time run and read the texts and
 * fills. The fight-stopped flag in the shared cache decides whether a clock that reaches zero ends
 * the fight, so several tests set it by hand. The level bar tests build on the same fixture and
 * add a stage and a player.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/observer.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/status/character_level_controller.h"
#include "tests/game/ui/fight/fight_screens_fixture.h"
#include "tests/support/practice/practice_stage.h"

namespace fight_screens_testing {
namespace {

using Data::CacheInGame;
using engine::Ref;
using Gameplay::Character::Player::CharacterLevelController;
using Manager::UIManager;
using Utils::Pattern::Observer;

class InFightHudTest : public FightScreensTest {
 protected:
  // As the opponent search hands over: the HUD opens, one end of frame, "PrepareFightSignal".
  void PrepareFight() {
    UIManager::Instance()->OpenUI("InFightScreen");
    runtime.Step();
    Observer::Instance().Notify("PrepareFightSignal");
  }
  // The countdown done: "StartFightSignal" and the clock running.
  void StartFight() {
    PrepareFight();
    int& started = Count("StartFightSignal");
    // The count may already include earlier starts, so the loop waits for it to change rather than
    // for a fixed value.
    const int before = started;
    while (started == before) runtime.Step();
  }
  std::string Clock() const { return inFight->countDownTxt->countDownTxt->text(); }
  bool ClockShown() const { return inFight->countDownTxt->containerObj->activeSelf(); }
  const engine::Text& Instruction() const { return *prepare->instructTxt; }
  // The revive offer takes the HUD's place, as the player's death asks.
  void OpenReviveOffer() { UIManager::Instance()->OpenUI("ReviveScreen", "InFightScreen"); }
  // What the revive screen and then the spawner do on a revive.
  void Revive() {
    UIManager::Instance()->OpenUI("InFightScreen", "ReviveScreen");
    // The flag is cleared before the signal goes out, because a clock at zero does not end a fight
    // that is marked as stopped.
    CacheInGame::Instance().FightHasStop = false;
    Observer::Instance().Notify("ContinueCountDownOnReviveSignal");
  }
};

TEST_F(InFightHudTest, ClockReadsMinutesAndSecondsOfTwoDigitsEach) {
  const std::vector<std::pair<int, std::string>> cases = {
      {60, "01:00"}, {59, "00:59"}, {10, "00:10"}, {0, "00:00"}, {75, "01:15"}};
  for (const auto& [value, text] : cases) {
    // The value is in whole seconds: 75 splits into 1 minute and 15 seconds.
    inFight->countDownTxt->OnTimeCountdown(value);
    EXPECT_EQ(Clock(), text) << value;
  }
}

TEST_F(InFightHudTest, CountdownSaysReadyThenGoWithTheirSoundsAndStartsTheFightAbout3Point4SecondsLater) {
  int& started = Count("StartFightSignal");
  PrepareFight();
  // Taken right after the prepare signal, so the wait measured below leaves out the frame spent
  // opening the HUD.
  const double prepared = engine::Time::timeAsDouble();
  EXPECT_TRUE(Open("StartFightPrepareScreen"));
  EXPECT_FALSE(ClockShown());

  while (Instruction().text() != "READY?") runtime.Step();
  EXPECT_EQ(Plays("SfxReady"), 1);
  EXPECT_EQ(Plays("SfxGo"), 0);
  while (Instruction().text() != "GO") runtime.Step();
  EXPECT_EQ(Plays("SfxGo"), 1);
  EXPECT_EQ(started, 0);
  while (started == 0) runtime.Step();

  const double elapsed = engine::Time::timeAsDouble() - prepared;
  EXPECT_GE(elapsed, 3.4);
  // Three frames of slack are 0.05 s, so the start must fall between 3.4 and 3.45 s.
  EXPECT_LE(elapsed, 3.4 + 3 * kFrame);
  EXPECT_FALSE(Instruction().owner().activeSelf());
  EXPECT_TRUE(ClockShown());
  EXPECT_EQ(Clock(), "01:00");
  // A few more frames make sure the start signal is not sent again.
  runtime.RunFrames(5);
  EXPECT_EQ(started, 1);
}

TEST_F(InFightHudTest, ClockCountsDownTheSixtySecondsRoundingToTheNearestSecond) {
  StartFight();
  // After 0.6 s, 59.4 s are left and read as 59. The later steps leave 50.4 s and 0.4 s, which
  // read as 50 and 0.
  RunFor(0.6);
  EXPECT_EQ(Clock(), "00:59");
  RunFor(9.0);
  EXPECT_EQ(Clock(), "00:50");
  RunFor(50.0);
  EXPECT_EQ(Clock(), "00:00");
}

TEST_F(InFightHudTest, ClockStandsStillWhileTheReviveOfferIsOpenAndGoesOnAfterTheRevive) {
  StartFight();
  RunFor(10.0);
  ASSERT_EQ(Clock(), "00:50");
  OpenReviveOffer();
  EXPECT_FALSE(Open("StartFightPrepareScreen"));
  RunFor(30.0);
  EXPECT_EQ(Clock(), "00:50");

  Revive();
  EXPECT_TRUE(Open("StartFightPrepareScreen"));
  EXPECT_TRUE(ClockShown());
  // Only these 5 s count: the clock goes from 50 to 45, and none of the 30 s spent on the offer is
  // taken off.
  RunFor(5.0);
  EXPECT_EQ(Clock(), "00:45");
}

TEST_F(InFightHudTest, TimeOutEndsTheFightOnceAndOpensTheVictoryFourSecondsLater) {
  int& ended = Count("EndFightSignal");
  StartFight();
  RunFor(60.0);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(CacheInGame::Instance().FightHasStop);
  EXPECT_FALSE(ClockShown());
  EXPECT_TRUE(Instruction().owner().activeSelf());
  EXPECT_EQ(Instruction().text(), "TIME OUT!");

  // 3.9 s and then 0.2 s more put the four-second delay between the two checks.
  RunFor(3.9);
  EXPECT_FALSE(Open("VictoryScreen"));
  RunFor(0.2);
  EXPECT_TRUE(Open("VictoryScreen"));
  EXPECT_FALSE(Open("InFightScreen"));
  EXPECT_FALSE(Open("StartFightPrepareScreen"));
  EXPECT_EQ(ended, 1);
}

TEST_F(InFightHudTest, ClockRunningOutAfterTheLastBotDiedDoesNothing) {
  int& ended = Count("EndFightSignal");
  StartFight();
  RunFor(59.0);
  CacheInGame::Instance().FightHasStop = true;  // the last bot's death at 00:01
  // The clock runs out after 1 s, and the remaining 5 s exceed the four-second delay, so a wrongly
  // opened victory screen would show by now.
  RunFor(6.0);
  EXPECT_EQ(ended, 0);
  EXPECT_NE(Instruction().text(), "TIME OUT!");
  EXPECT_FALSE(Open("VictoryScreen"));
}

TEST_F(InFightHudTest, ClockRunningOutWhileThePlayerIsDownEndsTheFightAsATimeOutOnTheRevive) {
  int& ended = Count("EndFightSignal");
  StartFight();
  RunFor(59.5);
  CacheInGame::Instance().FightHasStop = true;  // the player's death; the offer opens 2 s later
  // The clock reaches zero half a second into this wait, but with the flag raised no end is
  // signalled yet.
  RunFor(2.0);
  EXPECT_EQ(ended, 0);
  OpenReviveOffer();
  RunFor(5.0);

  Revive();
  // No frame passes after Revive(), so the time-out is settled within the signal itself. Revive()
  // cleared the flag, and ending the fight raised it again.
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(CacheInGame::Instance().FightHasStop);
  EXPECT_EQ(Instruction().text(), "TIME OUT!");
  RunFor(4.1);
  EXPECT_TRUE(Open("VictoryScreen"));
}

TEST_F(InFightHudTest, EveryFightsKillCounterStartsAtZero) {
  auto& kills = *inFight->killCountTxt;
  PrepareFight();
  EXPECT_EQ(kills.killCountTxt->text(), "KILLED: 0");
  for (int i = 0; i < 3; ++i) kills.PlusKillCount();
  EXPECT_EQ(kills.killCountTxt->text(), "KILLED: 3");
  UIManager::Instance()->OpenUI("VictoryScreen", "InFightScreen");
  EXPECT_EQ(kills.GetKillCount(), 3);  // the victory reads it

  UIManager::Instance()->CloseUI("VictoryScreen");
  // The count survives the HUD closing and is reset only as the next fight is prepared.
  PrepareFight();
  EXPECT_EQ(kills.GetKillCount(), 0);
  EXPECT_EQ(kills.killCountTxt->text(), "KILLED: 0");
}

// --- Level bar

struct Level {
  int level;
  // A running total, not the step from the level before: {2, 10} and {3, 20} span the experience
  // from 10 to 20.
  int expNeed;
};

class LevelBarTest : public InFightHudTest {
 protected:
  void SetUp() override {
    InFightHudTest::SetUp();
    practice::BuildStage();
    // The bar finds the player's level track itself.
    controller = practice::SpawnPlayer({0.0f, 0.0f, 0.0f})->characterLevelController;
    bar = inFight->inGameLevelBar;
    // The HUD is open and reset before a test begins, so the bar starts empty at level 1.
    PrepareFight();
  }
  // The player stands at `current` on the way to `next` with `exp`; the bar is told.
  void Reach(Level current, Level next, int exp) {
    // Both rows and the experience are set before the bar is told, since it works out its fill
    // from them. The fraction is the part of the span covered: 17 between 10 and 20 gives 0.7.
    controller->currentCharacterSizeByLevelUpClass = CharacterLevelController::LevelRow{current.level, current.expNeed};
    controller->nextCharacterSizeByLevelUpClass = CharacterLevelController::LevelRow{next.level, next.expNeed};
    controller->Exp = exp;
    bar->OnUpdateLevelInGameBarSignal();
  }
  float Fill() const { return bar->progressImage->fillAmount(); }
  std::string LevelText() const { return bar->levelTxt->text(); }

  Ref<CharacterLevelController> controller;
  Ref<UI::Screen::InFight::InGameLevelBar> bar;
};

TEST_F(LevelBarTest, AGainFillsLinearlyInAThirdOfASecond) {
  Reach({1, 0}, {2, 10}, 2);
  RunFor(0.3);
  ASSERT_NEAR(Fill(), 0.2f, 1e-4f);
  Reach({1, 0}, {2, 10}, 5);
  // Half of the 0.3 s fill, so the bar is midway between 0.2 and 0.5.
  RunFor(0.15);
  EXPECT_NEAR(Fill(), 0.35f, 0.02f);
  RunFor(0.15);
  EXPECT_NEAR(Fill(), 0.5f, 1e-4f);
  EXPECT_EQ(LevelText(), "Level 1");
}

TEST_F(LevelBarTest, ALevelUpFillsToFullEmptiesShowsTheNewLevelAndFillsToTheNewFraction) {
  Reach({1, 0}, {2, 10}, 9);
  RunFor(0.3);
  // 11 lies a tenth of the way from 10 to 20. The bar first runs from 0.9 to full, then empties
  // and fills to 0.1.
  Reach({2, 10}, {3, 20}, 11);
  RunFor(0.15);
  EXPECT_GT(Fill(), 0.9f);
  EXPECT_EQ(LevelText(), "Level 1");  // the text changes only at the end of a fill
  // The extra frame carries the bar past the end of the first fill, where it empties and the text
  // changes.
  RunFor(0.15 + kFrame);
  EXPECT_EQ(LevelText(), "Level 2");
  EXPECT_LT(Fill(), 0.1f);
  RunFor(0.3);
  EXPECT_NEAR(Fill(), 0.1f, 1e-4f);
  EXPECT_EQ(LevelText(), "Level 2");
}

TEST_F(LevelBarTest, AtTheLastLevelTheBarStaysFullWithItsNumber) {
  Reach({4, 30}, {5, 40}, 38);
  RunFor(0.3);
  // With equal rows the fraction would be 0 divided by 0, which is not a number; the bar has to
  // show full instead.
  Reach({5, 40}, {5, 40}, 40);  // the top row: no span left
  RunFor(0.5);
  EXPECT_FALSE(std::isnan(bar->progress));
  EXPECT_EQ(Fill(), 1.0f);
  EXPECT_EQ(LevelText(), "Level 5");
  // Experience beyond the last row must not push the fill past 1.
  Reach({5, 40}, {5, 40}, 46);
  RunFor(0.5);
  EXPECT_EQ(Fill(), 1.0f);
}

TEST_F(LevelBarTest, ASecondFightsFirstGainFillsFromAnEmptyBarWithoutALevelUp) {
  Reach({2, 10}, {3, 20}, 17);
  RunFor(0.3);
  UIManager::Instance()->OpenUI("VictoryScreen", "InFightScreen");
  UIManager::Instance()->CloseUI("VictoryScreen");

  PrepareFight();
  EXPECT_EQ(Fill(), 0.0f);
  EXPECT_EQ(LevelText(), "Level 1");
  // The previous fight ended at level 2. If the bar still remembered that, this gain would look
  // like a level change and fill to the top first.
  Reach({1, 0}, {2, 10}, 2);
  RunFor(0.15);
  // Halfway from 0 to 0.2 the fill is about 0.1; a run towards full would already be above 0.2.
  EXPECT_LT(Fill(), 0.2f);
  RunFor(0.15);
  EXPECT_NEAR(Fill(), 0.2f, 1e-4f);
  EXPECT_EQ(LevelText(), "Level 1");
}

}  // namespace
}  // namespace fight_screens_testing

/*
 * Drives the revive offer and the loading screen back to the lobby by opening screens through the
 * UI manager and pressing their buttons. Ad events come from a scripted SDK, so a test decides
 * when an ad is ready, shown, failed or rewarded, and in which order. The outcome is read from the
 * open screens, the signal counters and engine::Time. A revive goes back to the in-fight screen
 * with time running, while a refusal goes on to the loading screen, which waits for both its bar
 * and the lobby scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "tests/game/ui/fight/fight_screens_fixture.h"

namespace fight_screens_testing {
namespace {

using Data::CacheInGame;
using Manager::UIManager;
using platform::AdFormat;
using UI::Screen::Revive::ReviveScreen;

class ReviveScreenTest : public FightScreensTest {
 protected:
  // The in-fight screen has to be open first, since OfferRevive names it as the screen being left.
  void SetUp() override {
    FightScreensTest::SetUp();
    UIManager::Instance()->OpenUI("InFightScreen");
    runtime.Step();
  }
  // 2 s after the player's death.
  void OfferRevive() { UIManager::Instance()->OpenUI("ReviveScreen", "InFightScreen"); }
  bool Watch() { return revive->watchAdsBtn->Click(); }
  bool Refuse() { return revive->noBtn->Click(); }
  // Counts show requests that reached the SDK. A press without a ready ad is still taken by the
  // button but leaves this at 0.
  int RewardedShows() { return sdk->slot(AdFormat::Rewarded).showRequests; }
};

TEST_F(ReviveScreenTest, SlowMotionScalesTimeAndTheFixedStepButAStoppedGameKeepsItsStep) {
  struct Case {
    float percent;
    float timeScale;
    float fixedStep;
  };
  // The order of the rows matters. Half speed halves the step, 0.02 * 0.5 = 0.01, and the last row
  // then stops the game and expects that 0.01 to stay. The same 0 percent in the first row keeps
  // 0.02, so a stop leaves the step as it finds it.
  const std::vector<Case> cases = {{0.0f, 0.0f, 0.02f}, {1.0f, 1.0f, 0.02f}, {0.5f, 0.5f, 0.01f}, {0.0f, 0.0f, 0.01f}};
  for (const auto& c : cases) {
    ReviveScreen::SlowMotion(c.percent);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.timeScale) << c.percent;
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), c.fixedStep) << c.percent;
  }
  // Full speed brings back 0.02 from a step of 0.01, so the step follows from a fixed base and not
  // from its current value.
  ReviveScreen::SlowMotion(1.0f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

TEST_F(ReviveScreenTest, TheOfferFreezesTheGameWithItsSoundOncePerShowing) {
  // A falling body shows whether physics really stands still, which the time scale alone would not
  // prove.
  auto ball = engine::GameObject::Create("Ball");
  ball->transform().set_position({0.0f, 10.0f, 0.0f});
  ball->AddComponent<engine::SphereCollider>();
  ball->AddComponent<engine::Rigidbody>();
  runtime.RunFrames(5);

  OfferRevive();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
  EXPECT_EQ(Plays("SfxLose"), 1);
  const float height = ball->transform().position().y;
  // These two seconds pass while the time scale is 0. The height is then compared exactly, because
  // a single physics step would already move the ball.
  RunFor(2.0);
  EXPECT_EQ(ball->transform().position().y, height);
  EXPECT_EQ(Plays("SfxLose"), 1);

  UIManager::Instance()->OpenUI("InFightScreen", "ReviveScreen");  // as a revive does
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
  runtime.RunFrames(5);
  EXPECT_LT(ball->transform().position().y, height);

  // A second showing plays the sound again, so the count goes to 2 after staying at 1 for the
  // whole first showing.
  OfferRevive();
  EXPECT_EQ(Plays("SfxLose"), 2);
}

TEST_F(ReviveScreenTest, AWatchedAdRevivesOnceWithTheBazookaEvenWhenTheRewardArrivesTwice) {
  // Held by reference, so the number goes on following signals sent later in the test.
  int& revives = Count("RevivePlayerSignal");
  RewardedReady();
  OfferRevive();
  ASSERT_TRUE(Watch());
  EXPECT_EQ(RewardedShows(), 1);
  EXPECT_EQ(ads->placement, "Revive_Screen");
  // One ad reports its reward twice here. The second report must not raise the revive count to 2.
  WatchRewarded(2);

  EXPECT_EQ(revives, 1);
  EXPECT_TRUE(CacheInGame::Instance().PlayerUseBazooka);
  EXPECT_TRUE(Open("InFightScreen"));
  EXPECT_TRUE(Open("StartFightPrepareScreen"));
  EXPECT_FALSE(Open("ReviveScreen"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ReviveScreenTest, WithoutAReadyAdOrWhenItFailsToShowTheOfferWaits) {
  int& revives = Count("RevivePlayerSignal");
  OfferRevive();
  // The click succeeds though no ad is ready, and no show request follows. The offer has to stay
  // usable, as the same button is pressed again below.
  ASSERT_TRUE(Watch());
  EXPECT_EQ(RewardedShows(), 0);

  RewardedReady();
  ASSERT_TRUE(Watch());
  // The failure comes after the show was requested. The offer must neither revive the player nor
  // close, and the game stays stopped behind it.
  sdk->DisplayFails(AdFormat::Rewarded, {-23, "display failed"});
  runtime.RunFrames(5);
  EXPECT_EQ(revives, 0);
  EXPECT_TRUE(Open("ReviveScreen"));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(ReviveScreenTest, ARefusalGoesBackToTheLobbyWithAnInterstitialAndALateRewardChangesNothing) {
  int& revives = Count("RevivePlayerSignal");
  clock->Advance(31.0);
  // Loaded before the refusal because the show call is checked right after the press, with no
  // frame in between.
  sdk->LoadSucceeds(AdFormat::Interstitial);
  RewardedReady();
  OfferRevive();
  ASSERT_TRUE(Watch());
  // Refused while the rewarded ad is still under way, which leaves its reward callback pending for
  // the late report below.
  ASSERT_TRUE(Refuse());
  EXPECT_TRUE(Open("LoadingToLobbyScreen"));
  EXPECT_FALSE(Open("ReviveScreen"));
  EXPECT_EQ(CallCount("ShowInterstitial(inter-unit)"), 1);

  // The reward now finds its offer closed. Accepting it would set the bazooka flag and bring the
  // in-fight screen back over the lobby loading.
  WatchRewarded();
  EXPECT_EQ(revives, 0);
  EXPECT_FALSE(CacheInGame::Instance().PlayerUseBazooka);
  EXPECT_FALSE(Open("InFightScreen"));
  EXPECT_TRUE(Open("LoadingToLobbyScreen"));
}

TEST_F(ReviveScreenTest, ALateRewardOfTheFirstOfferPaysNothingOnTheSecondOffer) {
  int& revives = Count("RevivePlayerSignal");
  RewardedReady();
  OfferRevive();
  Watch();
  // The ad is driven by hand so that it can report its reward a second time once the next offer is
  // open.
  sdk->Display(AdFormat::Rewarded);
  sdk->GrantReward();
  runtime.RunFrames(3);
  ASSERT_EQ(revives, 1);

  OfferRevive();
  EXPECT_TRUE(Open("ReviveScreen"));
  sdk->GrantReward();  // the first ad reports its reward once more
  runtime.RunFrames(3);
  EXPECT_EQ(revives, 1);
  EXPECT_TRUE(Open("ReviveScreen"));
  // A reward accepted by mistake would have set time running again, so the stopped clock confirms
  // that the second offer is untouched.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

// --- The way back

class LoadingToLobbyTest : public FightScreensTest {
 protected:
  void Leave() { UIManager::Instance()->OpenUI("LoadingToLobbyScreen", "VictoryScreen"); }
  float Fill() const { return loading->fillImg->fillAmount(); }
};

TEST_F(LoadingToLobbyTest, TheBarAlwaysTakesItsTwoSecondsThenTheHomeScreenOpens) {
  UIManager::Instance()->OpenUI("VictoryScreen");
  // Switched off beforehand so that the next check proves that leaving turns the panel on.
  statPanel->owner().SetActive(false);
  Leave();
  EXPECT_TRUE(statPanel->owner().activeSelf());
  RunFor(0.1);
  EXPECT_NE(runtime.FindLoadedScene(2), nullptr);  // the lobby is in long before the bar is full
  // The bar has run 0.1 + 1.8 = 1.9 s here, just short of its two seconds. The next 0.2 s take it
  // past the end.
  RunFor(1.8);
  EXPECT_LT(Fill(), 1.0f);
  EXPECT_FALSE(Open("HomeScreen"));
  RunFor(0.2);
  EXPECT_EQ(Fill(), 1.0f);
  EXPECT_TRUE(Open("HomeScreen"));
  EXPECT_FALSE(Open("LoadingToLobbyScreen"));
}

TEST_F(LoadingToLobbyTest, ASlowerLoadKeepsTheFullBarUntilTheLobbyIsIn) {
  // Set before leaving, as the load starts with the loading screen. Three seconds outlast the two
  // of the bar: at 2.2 s the bar is full and waits, at 3.2 s the lobby is in and the home screen
  // opens.
  runtime.SetSceneLoadTime(engine::SceneLoadTime::Seconds(3.0));
  Leave();
  RunFor(2.2);
  EXPECT_EQ(Fill(), 1.0f);
  EXPECT_FALSE(Open("HomeScreen"));
  RunFor(1.0);
  EXPECT_NE(runtime.FindLoadedScene(2), nullptr);
  EXPECT_TRUE(Open("HomeScreen"));
}

}  // namespace
}  // namespace fight_screens_testing

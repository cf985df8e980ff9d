/*
 * Drives the ad manager through a scripted mediation SDK and checks when each ad format is loaded,
 * shown, held back, retried and reported. Most tests create the services, call InitAndRoute to
 * start the SDK and subscribe its events, then play the SDK's side with LoadSucceeds, LoadFails,
 * Display, Hide or GrantReward. Two clocks matter: clock->Advance moves wall time, which the
 * capping intervals use, while runtime.RunSeconds moves game time, which drives delayed loads,
 * retries and the app-open block. Neither moves the other, so a test has to advance the one its
 * rule depends on.
 */
#include <gtest/gtest.h>

#include "tests/game/services/services_fixture.h"

namespace services_test {
namespace {

using platform::AdFormat;

class AdsManagerTest : public ServicesFixture {};

TEST_F(AdsManagerTest, LaunchCounterIsReadAtStartAndAdvanced) {
  // The manager reports the count it found, 3, and stores 4 for the next launch.
  CreateServices(3);
  EXPECT_EQ(ads->OpenGameCount(), 3);
  EXPECT_EQ(engine::Settings::GetInt("OpenGameCount"), 4);
}

TEST_F(AdsManagerTest, FirstLaunchEverShowsNoAppOpenAdUntilTheAppWasPaused) {
  CreateServices(-1);
  EXPECT_EQ(ads->OpenGameCount(), 0);
  InitAndRoute();
  sdk->LoadSucceeds(AdFormat::AppOpen);

  // An ad is loaded at this point, so only the launch count of 0 holds the boot ad back.
  ads->ShowAOA(nullptr, false);
  EXPECT_EQ(sdk->slot(AdFormat::AppOpen).showRequests, 0);

  // Coming back from a pause requests the ad by itself, without a call to ShowAOA from the test.
  runtime.SetApplicationPaused(true);
  runtime.SetApplicationPaused(false);
  EXPECT_EQ(CallCount("ShowAppOpenAd(aoa-unit)"), 1);
}

TEST_F(AdsManagerTest, LaterLaunchShowsTheBootAppOpenAd) {
  CreateServices(1);
  InitAndRoute();
  sdk->LoadSucceeds(AdFormat::AppOpen);
  ads->ShowAOA(nullptr, false);
  EXPECT_EQ(CallCount("ShowAppOpenAd(aoa-unit)"), 1);
  // Set by the request already; the SDK has not reported a display yet.
  EXPECT_TRUE(ads->aoaShowing);
}

TEST_F(AdsManagerTest, SdkStartsWithTheConfiguredKeyWhichNeverReachesTheLog) {
  // Starts before the services exist, so their creation is covered by the log check too.
  testing_support::LogCapture log;
  CreateServices();
  EXPECT_TRUE(sdk->calls().empty());  // nothing before Init
  InitAndRoute();
  RunFirstLoads();
  EXPECT_EQ(sdk->sdkKey(), "sdk-key-from-build-config");
  EXPECT_EQ(log.Count("sdk-key-from-build-config"), 0);
  // The SDK's call record may name SetSdkKey but must not carry its argument; the search is
  // case-sensitive, so the method name does not match.
  for (const auto& call : sdk->calls()) EXPECT_EQ(call.find("sdk-key"), std::string::npos) << call;
}

TEST_F(AdsManagerTest, RoutingSubscribesOnceAndRequestsFirstLoadsOnTheirDelays) {
  CreateServices();
  InitAndRoute();
  // A second subscription would run every handler twice for one SDK event, for example paying a
  // reward twice.
  EXPECT_EQ(sdk->events(AdFormat::Interstitial).loaded.subscriberCount(), 1u);
  EXPECT_EQ(sdk->events(AdFormat::Rewarded).receivedReward.subscriberCount(), 1u);
  EXPECT_EQ(CallCount("LoadAppOpenAd(aoa-unit)"), 1);
  EXPECT_EQ(CallCount("CreateBanner(banner-unit, BottomCenter)"), 1);
  EXPECT_EQ(sdk->slot(AdFormat::Interstitial).loadRequests, 0);

  // App-open and banner were requested at once. The interstitial follows within 0.55 s and the
  // rewarded ad only after that, by 1.55 s.
  runtime.RunSeconds(0.55);
  EXPECT_EQ(CallCount("LoadInterstitial(inter-unit)"), 1);
  EXPECT_EQ(sdk->slot(AdFormat::Rewarded).loadRequests, 0);
  runtime.RunSeconds(1.0);
  EXPECT_EQ(CallCount("LoadRewardedAd(rewarded-unit)"), 1);
}

// --- Interstitial capping

class InterstitialCappingTest : public ServicesFixture {
 protected:
  // Both formats are loaded up front, so a refused request in these tests comes from the capping
  // or a switch, not from a missing ad, until an ad is used up. The wall clock is not advanced
  // here, so the interval still counts from Init.
  void SetUp() override {
    CreateServices();
    InitAndRoute();
    RunFirstLoads();
    sdk->LoadSucceeds(AdFormat::Interstitial);
    sdk->LoadSucceeds(AdFormat::Rewarded);
  }

  // Tells whether the request reached the SDK by comparing its show counter before and after. The
  // callback is counted separately, because it runs later, on display.
  bool RequestInterstitial() {
    const int before = sdk->slot(AdFormat::Interstitial).showRequests;
    ads->ShowInterstitial(false, [this] { ++callbacks; }, false);
    return sdk->slot(AdFormat::Interstitial).showRequests > before;
  }

  int callbacks = 0;
};

TEST_F(InterstitialCappingTest, CountsWallClockSecondsSinceInitAndAllowsExactlyTheInterval) {
  runtime.RunSeconds(60.0);  // game time alone does not lift the capping
  // 29.9 s is refused and 30.0 s allowed, so the limit is inclusive. The refusal must not restart
  // the interval, or the further 0.1 s would not be enough.
  clock->Advance(29.9);
  EXPECT_FALSE(RequestInterstitial());
  clock->Advance(0.1);
  EXPECT_TRUE(RequestInterstitial());
  EXPECT_TRUE(MAX_Manager::canNotShowAoa);
  EXPECT_EQ(callbacks, 0);  // runs on display, not on request

  sdk->Display(AdFormat::Interstitial);
  EXPECT_EQ(callbacks, 1);
  sdk->Hide(AdFormat::Interstitial);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(InterstitialCappingTest, RefusedRequestNeverRunsItsCallback) {
  clock->Advance(10.0);
  EXPECT_FALSE(RequestInterstitial());
  clock->Advance(100.0);
  // This request is allowed but brings no callback of its own, so a count above 0 would mean the
  // refused request had left its callback behind.
  ads->ShowInterstitial(false, nullptr, false);
  sdk->Display(AdFormat::Interstitial);
  EXPECT_EQ(callbacks, 0);
}

TEST_F(InterstitialCappingTest, RewardedCloseRestartsTheIntervalWithTheRemoteValue) {
  // 45 differs from the 30 s that apply after Init, so the refusal at 44 s shows that the remote
  // value is in use.
  FirebaseRemoteData::SetInterAdsTime(45);
  clock->Advance(100.0);
  ads->ShowRewarded([] {}, "Revive_Screen", nullptr);
  sdk->Display(AdFormat::Rewarded);
  sdk->Hide(AdFormat::Rewarded);

  clock->Advance(44.0);
  EXPECT_FALSE(RequestInterstitial());
  clock->Advance(1.0);
  EXPECT_TRUE(RequestInterstitial());
}

TEST_F(InterstitialCappingTest, NotReadyOrRemovedAdsShowNothing) {
  clock->Advance(100.0);
  // The interval has long passed and an ad is loaded, so only this flag can cause the refusal.
  ads->isRemoveAds = true;
  EXPECT_FALSE(RequestInterstitial());
  ads->isRemoveAds = false;
  EXPECT_TRUE(RequestInterstitial());
  sdk->Display(AdFormat::Interstitial);  // the loaded ad is used up
  sdk->Hide(AdFormat::Interstitial);
  clock->Advance(100.0);
  // The interval has passed again, but no new load has succeeded since the display.
  EXPECT_FALSE(RequestInterstitial());
  EXPECT_EQ(callbacks, 1);
}

// --- Retries

struct RetryCase {
  AdFormat format;
  // The method name under which the reload is scheduled; it serves both to find the pending wait
  // and to call the load directly.
  const char* loadMethod;
  std::vector<double> waits;
};

class RetryTest : public ServicesFixture, public ::testing::WithParamInterface<RetryCase> {};

// Each round fails a load, reads the one scheduled wait and then lets it run out, so the next
// failure counts as consecutive.
TEST_P(RetryTest, ConsecutiveFailuresWaitLongerUpToTheCapAndASuccessStartsAgain) {
  const RetryCase& retry = GetParam();
  // Frames of 0.05 s are fine enough to tell 0.1 s before the due time from 0.05 s after it.
  runtime.SetFrameDeltaTime(0.05);
  CreateServices();
  ads->mrecID = "mrec-unit";
  InitAndRoute();
  RunFirstLoads();

  for (double expected : retry.waits) {
    sdk->LoadFails(retry.format, {-1, "no fill"});
    // Comparing with a one-element list also proves that a failure schedules a single reload.
    ASSERT_EQ(PendingWaits(retry.loadMethod), std::vector<double>{expected});
    const int loadsBefore = sdk->slot(retry.format).loadRequests;
    // For a wait of 2 s this stops at 1.9 s with no new load; the next 0.15 s reach 2.05 s and
    // exactly one load.
    runtime.RunSeconds(expected - 0.1);
    EXPECT_EQ(sdk->slot(retry.format).loadRequests, loadsBefore);
    runtime.RunSeconds(0.15);
    EXPECT_EQ(sdk->slot(retry.format).loadRequests, loadsBefore + 1) << "after " << expected << " s";
  }

  // The success resets the attempt count, so the next failure waits the first value again instead
  // of staying at 64 s.
  sdk->LoadSucceeds(retry.format);
  ads->CallMethod(retry.loadMethod);
  sdk->LoadFails(retry.format, {-1, "no fill"});
  EXPECT_EQ(PendingWaits(retry.loadMethod), std::vector<double>{retry.waits.front()});
}

// Waits double with each failure, and the repeated 64 shows the cap. Full-screen formats count the
// failure before computing the wait and start at 2; ad views start one step lower, at 1.
const std::vector<double> kFullScreenWaits{2, 4, 8, 16, 32, 64, 64};
const std::vector<double> kAdViewWaits{1, 2, 4, 8, 16, 32, 64, 64};

INSTANTIATE_TEST_SUITE_P(Formats, RetryTest,
                         ::testing::Values(RetryCase{AdFormat::Interstitial, "LoadInterstitial", kFullScreenWaits},
                                           RetryCase{AdFormat::Rewarded, "LoadRewarded", kFullScreenWaits},
                                           RetryCase{AdFormat::AppOpen, "LoadAOA", kFullScreenWaits},
                                           RetryCase{AdFormat::Banner, "LoadBanner", kAdViewWaits},
                                           RetryCase{AdFormat::Mrec, "LoadMREC", kAdViewWaits}));

TEST_F(AdsManagerTest, MrecRetryCapIsFixedWhileOtherFormatsFollowTheTuningValue) {
  // With a cap of one attempt the interstitial stays at 2 s on the second failure, while MREC goes
  // on through 1, 2 and 4 s.
  FirebaseRemoteData::SetAdLoadAttempt(1);
  CreateServices();
  ads->mrecID = "mrec-unit";
  InitAndRoute();
  RunFirstLoads();
  for (double expected : {2.0, 2.0}) {
    sdk->LoadFails(AdFormat::Interstitial, {-1, "no fill"});
    EXPECT_EQ(PendingWaits("LoadInterstitial"), std::vector<double>{expected});
    // Removes the pending reload and loads directly, so the next round finds only its own wait
    // without running the time down.
    ads->CancelInvoke();
    ads->LoadInterstitial();
  }
  for (double expected : {1.0, 2.0, 4.0}) {
    sdk->LoadFails(AdFormat::Mrec, {-1, "no fill"});
    EXPECT_EQ(PendingWaits("LoadMREC"), std::vector<double>{expected});
    ads->CancelInvoke();
    ads->LoadMREC();
  }
}

TEST_F(AdsManagerTest, FailedAppOpenLoadReportsOnceStepsOnceAndSchedulesOneReload) {
  CreateServices();
  InitAndRoute();
  // Forced on to show that a failed load clears it; otherwise a stuck flag would hold back later
  // app-open requests.
  ads->aoaShowing = true;
  sdk->LoadFails(AdFormat::AppOpen, {-1, "timeout"});

  EXPECT_FALSE(ads->aoaShowing);
  EXPECT_EQ(ads->aoaRetryAttempt, 1);
  // One failure moves the attempt to 1, which gives 2 s; handling the event twice would show up as
  // 4 s or as a second pending reload.
  EXPECT_EQ(PendingWaits("LoadAOA"), std::vector<double>{2.0});
  const auto fails = analyticsSdk->EventsNamed("ad_open_fail");
  ASSERT_EQ(fails.size(), 1u);
  EXPECT_EQ(fails[0].parameters,
            (std::vector<platform::AnalyticsParameter>{{"errormsg", "RewardedFailedToLoad_timeout"}}));
}

// --- Rewarded

class RewardedTest : public ServicesFixture {
 protected:
  void SetUp() override {
    CreateServices();
    InitAndRoute();
    RunFirstLoads();
    sdk->LoadSucceeds(AdFormat::Rewarded);
  }
  // Counts the two possible outcomes apart: the reward callback and the action for when no ad is
  // available.
  void Request(const std::string& placementName) {
    ads->ShowRewarded([this] { ++rewards; }, placementName, [this] { ++noAds; });
  }
  int rewards = 0;
  int noAds = 0;
};

TEST_F(RewardedTest, ClosingWithoutTheRewardPaysNothing) {
  Request("Revive_Screen");
  sdk->Display(AdFormat::Rewarded);
  sdk->Hide(AdFormat::Rewarded);
  // More than the two frames a reward takes to be paid, so a late payment would be caught.
  runtime.RunFrames(5);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(analyticsSdk->EventsNamed("ads_reward_complete").empty());
  // The show event carries the placement even though no reward follows.
  EXPECT_EQ(analyticsSdk->EventsNamed("ads_reward_show").at(0).parameters,
            (std::vector<platform::AnalyticsParameter>{{"placement", "Revive_Screen"}}));
}

TEST_F(RewardedTest, RewardPaysTwoFramesLaterEvenWithTimeStoppedAndOncePerAdShown) {
  // The payout has to count frames, not game seconds, or a reward earned on a stopped screen would
  // never arrive.
  engine::Time::SetTimeScale(0.0f);  // the revive screen stops game time
  Request("Double_Reward_On_Victory_Screen");
  sdk->Display(AdFormat::Rewarded);
  sdk->GrantReward();
  runtime.Step();
  EXPECT_EQ(rewards, 0);
  runtime.Step();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(analyticsSdk->EventsNamed("ads_reward_complete").at(0).parameters,
            (std::vector<platform::AnalyticsParameter>{{"placement", "Double_Reward_On_Victory_Screen"}}));

  // The payout is tied to the shown ad, so a repeated SDK report must not pay again; the next ad
  // shown below may.
  sdk->GrantReward();  // the same ad reports its reward again
  runtime.RunFrames(2);
  EXPECT_EQ(rewards, 1);

  sdk->Hide(AdFormat::Rewarded);
  engine::Time::SetTimeScale(1.0f);
  runtime.RunSeconds(0.6);  // the reload after the close
  sdk->LoadSucceeds(AdFormat::Rewarded);
  Request("Double_Reward_On_Victory_Screen");
  sdk->Display(AdFormat::Rewarded);
  sdk->GrantReward();
  runtime.RunFrames(2);
  EXPECT_EQ(rewards, 2);
  EXPECT_EQ(noAds, 0);
}

TEST_F(RewardedTest, RemovedAdsStillShowRewardedAds) {
  ads->isRemoveAds = true;
  Request("WatchAdsToUnlockBodyPart");
  EXPECT_EQ(CallCount("ShowRewardedAd(rewarded-unit)"), 1);
  // Set with the request, so returning from the ad does not bring up an app-open ad on top.
  EXPECT_TRUE(MAX_Manager::canNotShowAoa);
}

TEST_F(RewardedTest, TestRewardPaysInsideTheCallWithoutAdOrEvent) {
  ads->isTestReward = true;
  // Pays synchronously, with no frames run. The placement stays empty, so this path ends before
  // the request is recorded.
  Request("Unlock_Reward_By_Killing");
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(ads->placement, "");
  EXPECT_EQ(sdk->slot(AdFormat::Rewarded).showRequests, 0);
  runtime.RunFrames(3);
  EXPECT_TRUE(analyticsSdk->EventsNamed("ads_reward_complete").empty());
}

TEST_F(RewardedTest, NoAdReadyRunsOnlyTheNoAdAction) {
  Request("Revive_Screen");
  sdk->Display(AdFormat::Rewarded);
  sdk->Hide(AdFormat::Rewarded);
  // The only loaded ad was used up by the first request, so this one runs the no-ad action and the
  // show counter stays at 1.
  Request("Revive_Screen");
  EXPECT_EQ(noAds, 1);
  EXPECT_EQ(sdk->slot(AdFormat::Rewarded).showRequests, 1);
}

TEST_F(RewardedTest, LoadFailureReportsThePlacementOfTheLastRequest) {
  Request("WatchAdsToEarnCoinOnUpgradeStatusPopup");
  // A display failure reports ads_reward_fail as well, which is why two events are expected and
  // the load failure is at index 1. The placement must outlive the failed ad for that second
  // report.
  sdk->DisplayFails(AdFormat::Rewarded, {3, "display error"});
  EXPECT_EQ(CallCount("LoadRewardedAd(rewarded-unit)"), 2);  // reloaded at once
  sdk->LoadFails(AdFormat::Rewarded, {2, "no fill"});
  const auto fails = analyticsSdk->EventsNamed("ads_reward_fail");
  ASSERT_EQ(fails.size(), 2u);
  EXPECT_EQ(fails[1].parameters,
            (std::vector<platform::AnalyticsParameter>{{"placement", "WatchAdsToEarnCoinOnUpgradeStatusPopup"},
                                                       {"errormsg", "no fill"}}));
}

// --- App-open ads

class AppOpenTest : public ServicesFixture {
 protected:
  void SetUp() override {
    CreateServices();
    InitAndRoute();
    RunFirstLoads();
    sdk->LoadSucceeds(AdFormat::AppOpen);
    sdk->LoadSucceeds(AdFormat::Interstitial);
  }
  // The resume is what triggers the app-open request, so this is the only way these tests ask for
  // one.
  void ReturnToTheGame() {
    runtime.SetApplicationPaused(true);
    runtime.SetApplicationPaused(false);
  }
  int AppOpenShows() { return sdk->slot(AdFormat::AppOpen).showRequests; }
};

TEST_F(AppOpenTest, ReturnAfterAnInterstitialWaitsTenSecondsOfGameTime) {
  // Gets past the interstitial capping, which would otherwise refuse the request that starts the
  // block.
  clock->Advance(100.0);
  ads->ShowInterstitial(false, nullptr, false);
  sdk->Display(AdFormat::Interstitial);
  sdk->Hide(AdFormat::Interstitial);

  // Closing the interstitial starts the block: 9.9 s are still inside it, and the further 0.2 s
  // bring it to 10.1 s and clear the flag.
  runtime.RunSeconds(9.9);
  ReturnToTheGame();
  EXPECT_EQ(AppOpenShows(), 0);

  runtime.RunSeconds(0.2);
  EXPECT_FALSE(MAX_Manager::canNotShowAoa);
  ReturnToTheGame();
  EXPECT_EQ(AppOpenShows(), 1);
}

TEST_F(AppOpenTest, BlockWaitStandsStillWhileGameTimeIsStopped) {
  sdk->LoadSucceeds(AdFormat::Rewarded);
  ads->ShowRewarded([] {}, "Revive_Screen", nullptr);
  sdk->Display(AdFormat::Rewarded);
  sdk->Hide(AdFormat::Rewarded);
  engine::Time::SetTimeScale(0.0f);
  // Twenty seconds would be twice the wait, but at time scale 0 none of them count, so the full
  // ten seconds remain afterwards.
  runtime.RunSeconds(20.0);
  ReturnToTheGame();
  EXPECT_EQ(AppOpenShows(), 0);
  engine::Time::SetTimeScale(1.0f);
  runtime.RunSeconds(10.1);
  ReturnToTheGame();
  EXPECT_EQ(AppOpenShows(), 1);
}

TEST_F(AppOpenTest, ShowingAdOrCappingIntervalHoldsTheNextRequest) {
  ReturnToTheGame();
  ASSERT_EQ(AppOpenShows(), 1);
  clock->Advance(100.0);
  // The interval is over, but the first ad has not been reported closed, so it still counts as
  // showing.
  ReturnToTheGame();
  EXPECT_EQ(AppOpenShows(), 1);

  sdk->Display(AdFormat::AppOpen);
  sdk->Hide(AdFormat::AppOpen);
  EXPECT_EQ(CallCount("LoadAppOpenAd(aoa-unit)"), 2);  // reloaded at once
  sdk->LoadSucceeds(AdFormat::AppOpen);
  // Neither the held request nor the close restarted the interval, or this one would be refused.
  ReturnToTheGame();  // 100 s after the last request
  EXPECT_EQ(AppOpenShows(), 2);

  sdk->Display(AdFormat::AppOpen);
  sdk->Hide(AdFormat::AppOpen);
  sdk->LoadSucceeds(AdFormat::AppOpen);
  // Only 29 s after the last show request; the one second added below reaches exactly 30 s, which
  // is allowed.
  clock->Advance(29.0);
  ReturnToTheGame();
  EXPECT_EQ(AppOpenShows(), 2);
  clock->Advance(1.0);
  ReturnToTheGame();
  EXPECT_EQ(AppOpenShows(), 3);
}

TEST_F(AppOpenTest, RemoteSwitchTurnsAppOpenAdsOff) {
  // Switched off after the ad was loaded, so the value must be read at request time and not just
  // when loading.
  FirebaseRemoteData::SetUseOpenAds(false);
  ReturnToTheGame();
  EXPECT_EQ(AppOpenShows(), 0);
}

TEST_F(AppOpenTest, DisplayFailureFreesTheNextRequest) {
  ReturnToTheGame();
  sdk->DisplayFails(AdFormat::AppOpen, {5, "cannot open"});
  EXPECT_FALSE(ads->aoaShowing);
  sdk->LoadSucceeds(AdFormat::AppOpen);
  // The failed display still counts as a request for the interval, so the full 30 s are let pass
  // before the next one.
  clock->Advance(30.0);
  ReturnToTheGame();
  EXPECT_EQ(AppOpenShows(), 2);
}

TEST_F(AppOpenTest, TimeLimitEventsReportWallSecondsSinceThePreviousDisplay) {
  clock->Advance(12.0);
  ReturnToTheGame();
  sdk->Display(AdFormat::AppOpen);
  sdk->Hide(AdFormat::AppOpen);
  sdk->LoadSucceeds(AdFormat::AppOpen);
  clock->Advance(40.0);
  ReturnToTheGame();
  sdk->Display(AdFormat::AppOpen);

  const auto limits = analyticsSdk->EventsNamed("ad_open_time_limit");
  ASSERT_EQ(limits.size(), 2u);
  // With no earlier display the first event counts from the setup, 12 s; the second counts from
  // the first display, 40 s. Closing the ad does not reset the measure.
  EXPECT_EQ(limits[0].parameters, (std::vector<platform::AnalyticsParameter>{{"second", 12.0}}));
  EXPECT_EQ(limits[1].parameters, (std::vector<platform::AnalyticsParameter>{{"second", 40.0}}));
}

// --- Banner and MREC

struct BannerCase {
  platform::ScreenOrientation orientation;
  // A string because the SDK takes its extra parameters as text.
  const char* adaptive;
  float alpha;
};

class BannerTest : public ServicesFixture, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerTest, SitsAtTheBottomStyledByOrientationAndShowsFiveSecondsAfterTheRequest) {
  // Set before the services are created and held to the end of the test, so the banner is styled
  // for this orientation.
  platform::ScopedScreenOrientation orientation(GetParam().orientation);
  CreateServices();
  InitAndRoute();
  // A reference to the live slot, so the visibility checks below see later changes.
  const platform::AdSlot& banner = sdk->slot(AdFormat::Banner);
  EXPECT_TRUE(banner.created);
  EXPECT_EQ(banner.position, platform::AdViewPosition::BottomCenter);
  EXPECT_EQ(banner.extraParameters.at("adaptive_banner"), GetParam().adaptive);
  EXPECT_EQ(banner.backgroundColor, (engine::Color{0.0f, 0.0f, 0.0f, GetParam().alpha}));

  ads->ShowBanner();
  // 4.9 s is just short of the delay, and 0.15 s more reaches 5.05 s.
  runtime.RunSeconds(4.9);
  EXPECT_FALSE(banner.visible);
  runtime.RunSeconds(0.15);
  EXPECT_TRUE(banner.visible);
}

// Both portrait forms get a fixed banner on opaque black; landscape gets an adaptive one on a
// fully transparent background.
INSTANTIATE_TEST_SUITE_P(Orientations, BannerTest,
                         ::testing::Values(BannerCase{platform::ScreenOrientation::Portrait, "false", 1.0f},
                                           BannerCase{platform::ScreenOrientation::PortraitUpsideDown, "false", 1.0f},
                                           BannerCase{platform::ScreenOrientation::LandscapeLeft, "true", 0.0f}));

TEST_F(AdsManagerTest, RemovedAdsTouchNoBannerInterstitialAppOpenOrMrec) {
  CreateServices();
  // Set before Init, because the banner and the app-open load are requested right there.
  ads->isRemoveAds = true;
  ads->mrecID = "mrec-unit";
  InitAndRoute();
  RunFirstLoads();
  ads->ShowBanner();
  ads->ShowMREC();
  // Longer than the five-second banner delay, so a show that was merely scheduled would have
  // reached the SDK by now.
  runtime.RunSeconds(6.0);
  // Comparing the whole call list also rules out calls of other kinds; rewarded ads are the one
  // format still loaded.
  EXPECT_EQ(sdk->calls(), (std::vector<std::string>{"SetSdkKey", "InitializeSdk", "LoadRewardedAd(rewarded-unit)"}));
}

TEST_F(AdsManagerTest, WithoutAnMrecUnitNoMrecCallReachesTheSdk) {
  CreateServices();
  InitAndRoute();
  // No MREC unit was configured, so load, show and hide must each return without touching the SDK.
  ads->LoadMREC();
  ads->ShowMREC();
  ads->HideMREC();
  for (const auto& call : sdk->calls()) EXPECT_EQ(call.find("MRec"), std::string::npos) << call;
}

}  // namespace
}  // namespace services_test

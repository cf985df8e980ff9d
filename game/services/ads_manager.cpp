/*
 * Reacts to ad events by sending analytics, stamping wall-clock times, scheduling new loads and
 * paying rewards, while the derived class does the actual loading and showing. A failed load
 * raises its format's attempt counter, which sets the wait before the next try, and a successful
 * load puts it back to zero. Retries call the load methods by name, so those names are registered
 * in the constructor. The time stamps link the handlers to the capping and to the reported gaps
 * between two ads of one format.
 */
#include "game/services/ads_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/storage/settings.h"
#include "game/core/check_connection_helper.h"
#include "game/services/analytics_revenue_ads.h"
#include "game/services/firebase_remote_data.h"
#include "game/services/handle_fire_base.h"
#include "game/services/max_manager.h"
#include "platform/screen/screen_orientation.h"

namespace {

constexpr double kSecondsPerDay = 24.0 * 60.0 * 60.0;
// Limits the MREC wait to 2^6 = 64 seconds; the other formats take their cap from the tuning
// values.
constexpr std::int32_t kMrecRetryCap = 6;

// Ad events go to the analytics wrapper; when it is missing its lookup has logged so, and the ad
// flow goes on without the event.
template <class Logging>
void Report(Logging&& report) {
  // The callback has finished by the time Report returns, which is why callers may capture locals
  // and parameters by reference.
  if (const auto firebase = HandleFireBase::Instance()) report(*firebase);
}

}  // namespace

// Members are set in the order they are declared, so lastTimeShowInter has its value before the
// reward and app-open times copy it; keep that order in the class. Until Init runs, minus infinity
// means that no ad has closed yet, and timeOutGame lies 600 seconds back. The first reported gap
// of each format counts from this construction.
AdsManager::AdsManager()
    : timeCloseIntersAds(-std::numeric_limits<double>::infinity()),
      timeOutGame(engine::Application::WallClockSeconds() - 10.0 * 60.0),
      lastTimeShowInter(engine::Application::WallClockSeconds()),
      lastTimeShowReward(lastTimeShowInter),
      lastTimeShowAOA(lastTimeShowInter) {
  // These strings must match the ones given to ScheduleRetry and Invoke, since a delayed load is
  // found by name.
  RegisterMethod("LoadInterstitial", &AdsManager::LoadInterstitial);
  RegisterMethod("LoadRewarded", &AdsManager::LoadRewarded);
  RegisterMethod("LoadBanner", &AdsManager::LoadBanner);
  RegisterMethod("LoadAOA", &AdsManager::LoadAOA);
  RegisterMethod("LoadMREC", &AdsManager::LoadMREC);
}

double AdsManager::SecondsSince(double then) { return engine::Application::WallClockSeconds() - then; }

// The member keeps the value read before the increase: the first launch has 0 and stores 1, the
// second has 1 and stores 2.
void AdsManager::Start() {
  openGameCount = engine::Settings::GetInt("OpenGameCount", 0);
  engine::Settings::SetInt("OpenGameCount", openGameCount + 1);
}

// Treats boot as if an interstitial had just closed, so its capping starts now, while the app-open
// capping sees a whole day gone by.
void AdsManager::Init() {
  const double now = engine::Application::WallClockSeconds();
  timeCloseIntersAds = now;
  timeOutGame = now - kSecondsPerDay;  // the boot request is never held back by the capping
}

void AdsManager::OnSdkInitializedEvent() {
  InitInterstitialCallback();
  InitRewardedCallback();
  InitAOACallback();
  InitBannerCallback();
  InitMRECCallback();
}

// With a cap of 6, attempt 1 waits 2 seconds, attempt 3 waits 8, and attempt 9 waits 64, the same
// as attempt 6. Attempt 0 waits 1 second.
void AdsManager::ScheduleRetry(const char* loadMethod, std::int32_t attempt, std::int32_t cap) {
  const double wait = std::pow(2.0, static_cast<double>(std::min(cap, attempt)));
  Invoke(loadMethod, static_cast<float>(wait));
}

void AdsManager::StartAoaBlock() { StartCoroutine(MAX_Manager::WaitToCanShowAOA()); }

// --- Interstitial

void AdsManager::OnInterstitialLoadedEvent() {
  interstitialRetryAttempt = 0;
  Report([](HandleFireBase& firebase) { firebase.LogEventWithString(HandleFireBase::AD_INTER_LOAD); });
}

void AdsManager::OnInterstitialLoadFailedEvent(const std::string& err) {
  StartAoaBlock();
  // Counted before scheduling, so the first retry waits 2^1 = 2 seconds and the second 4, up to
  // the cap.
  ++interstitialRetryAttempt;
  ScheduleRetry("LoadInterstitial", interstitialRetryAttempt, FirebaseRemoteData::AD_LOAD_ATTEMPT());
  Report([&](HandleFireBase& firebase) {
    firebase.LogEventWithParameterString(HandleFireBase::AD_INTER_FAIL, "errormsg", err);
  });
}

// The caller's callback runs first, whether or not analytics is present. The gap is reported
// before the stamp is renewed; the other way round it would come out near zero.
void AdsManager::OnInterstitialDisplayedEvent(const Action& callBack) {
  if (callBack) callBack();
  Report([&](HandleFireBase& firebase) {
    firebase.LogEventWithString(HandleFireBase::AD_INTER_SHOW);
    firebase.LogInterTimeLimit(SecondsSince(lastTimeShowInter));
  });
  lastTimeShowInter = engine::Application::WallClockSeconds();
}

void AdsManager::OnInterstitialDisplayFailedEvent(const std::string& err) {
  StartAoaBlock();
  Report([&](HandleFireBase& firebase) {
    firebase.LogEventWithParameterString(HandleFireBase::AD_INTER_FAIL, "errormsg", err);
  });
  // An ad that loaded but could not be shown is replaced at once, without a wait and without
  // touching the retry counter.
  LoadInterstitial();
}

void AdsManager::OnInterstitialClickedEvent() {
  Report([](HandleFireBase& firebase) { firebase.LogEventWithString(HandleFireBase::AD_INTER_CLICK); });
}

// Closing restarts the interstitial capping and asks for the next ad half a second later, through
// the registered name.
void AdsManager::OnInterstitialHiddenEvent() {
  StartAoaBlock();
  timeCloseIntersAds = engine::Application::WallClockSeconds();
  Invoke("LoadInterstitial", 0.5f);
}

// --- Rewarded

void AdsManager::OnRewardedLoadedEvent() { rewardedRetryAttempt = 0; }

void AdsManager::OnRewardedLoadFailedEvent(const std::string& err) {
  StartAoaBlock();
  // Same order as for interstitials: count first, then wait 2, 4, 8 seconds and so on up to the
  // cap.
  ++rewardedRetryAttempt;
  ScheduleRetry("LoadRewarded", rewardedRetryAttempt, FirebaseRemoteData::AD_LOAD_ATTEMPT());
  Report([&](HandleFireBase& firebase) {
    firebase.LogEventWithParameterString(HandleFireBase::ADS_REWARD_FAIL, "placement", placement, "errormsg", err);
  });
}

void AdsManager::OnRewardedDisplayFailedEvent(const std::string& err) {
  StartAoaBlock();
  Report([&](HandleFireBase& firebase) {
    firebase.LogEventWithParameterString(HandleFireBase::ADS_REWARD_FAIL, "placement", placement, "errormsg", err);
  });
  // As with interstitials, a failed display loads a new ad directly instead of going through the
  // retry wait.
  LoadRewarded();
}

// Reports the time since the previous rewarded ad before overwriting the stamp it is measured
// from.
void AdsManager::OnRewardedDisplayedEvent() {
  Report([&](HandleFireBase& firebase) {
    firebase.LogEventWithParameterString(HandleFireBase::ADS_REWARD_SHOW, "placement", placement);
    firebase.LogRewardTimeLimit(SecondsSince(lastTimeShowReward));
  });
  lastTimeShowReward = engine::Application::WallClockSeconds();
}

void AdsManager::OnRewardedClickedEvent() {
  Report([&](HandleFireBase& firebase) {
    firebase.LogEventWithParameterString(HandleFireBase::ADS_REWARD_CLICK, "placement", placement);
  });
}

void AdsManager::OnRewardedHiddenEvent() {
  StartAoaBlock();
  timeCloseIntersAds = engine::Application::WallClockSeconds();  // also delays the next interstitial
  Invoke("LoadRewarded", 0.5f);
}

// The event handler cannot wait for the payout, so the task is started and left to finish by
// itself.
void AdsManager::OnAdReceivedRewardEvent() { PayReward().Forget(); }

engine::Task<> AdsManager::PayReward() {
  // Held across the wait so that the code can tell afterwards whether the manager still exists; if
  // it is gone, the payout stops before touching any member.
  const auto self = Self<AdsManager>();
  co_await engine::Async::DelayFrame(2);
  if (!self) co_return;
  Report([&](HandleFireBase& firebase) {
    firebase.LogEventWithParameterString(HandleFireBase::ADS_REWARD_COMPLETE, "placement", placement);
  });
  // Taken out before it runs: the reward may ask for the next rewarded ad, which replaces
  // callbackReward, and a reward reported twice for one ad pays once.
  const Action reward = std::exchange(callbackReward, nullptr);
  if (reward) reward();
}

void AdsManager::OnRewardedOffer(const std::string& placementName) {
  // Stored before the report, which reads the member, as the later rewarded events do.
  placement = placementName;
  Report([&](HandleFireBase& firebase) {
    firebase.LogEventWithParameterString(HandleFireBase::ADS_REWARD_OFFER, "placement", placement);
  });
}

// --- Banner and MREC

void AdsManager::OnBannerLoadedEvent() { bannerRetryAttempt = 0; }

// Schedules before counting, unlike the interstitial and rewarded handlers, so the waits run 1, 2,
// 4 seconds and so on up to the cap.
void AdsManager::OnBannerLoadFailedEvent(std::int32_t /*err*/) {
  ScheduleRetry("LoadBanner", bannerRetryAttempt, FirebaseRemoteData::AD_LOAD_ATTEMPT());
  ++bannerRetryAttempt;
}

void AdsManager::OnMRECLoadedEvent() { mrecRetryAttempt = 0; }

// Counts after scheduling like the banner, but with the fixed cap: the seventh failure in a row
// uses attempt 6 and waits 64 seconds, and later ones wait no longer.
void AdsManager::OnMRECLoadFailedEvent(std::int32_t /*err*/) {
  ScheduleRetry("LoadMREC", mrecRetryAttempt, kMrecRetryCap);
  ++mrecRetryAttempt;
}

// --- App-open

void AdsManager::OnAOALoadedEvent() {
  Report([](HandleFireBase& firebase) { firebase.LogEventWithString(HandleFireBase::ADS_OPEN_LOAD); });
  aoaRetryAttempt = 0;
}

void AdsManager::OnAOAFailedEvent(const std::string& errMess) {
  // The flag is cleared on a failed load too, so it cannot stay set when no ad is coming.
  aoaShowing = false;
  ++aoaRetryAttempt;
  Report([&](HandleFireBase& firebase) {
    firebase.LogEventWithParameterString(HandleFireBase::ADS_OPEN_FAIL, "errormsg", "RewardedFailedToLoad_" + errMess);
  });
  ScheduleRetry("LoadAOA", aoaRetryAttempt, FirebaseRemoteData::AD_LOAD_ATTEMPT());
}

void AdsManager::OnAOADisplayEvent() {
  Report([&](HandleFireBase& firebase) {
    firebase.LogEventWithString(HandleFireBase::ADS_OPEN_SHOW);
    firebase.LogAOATimeLimit(SecondsSince(lastTimeShowAOA));
  });
  // Renewed only after the report has used the old value.
  lastTimeShowAOA = engine::Application::WallClockSeconds();
}

// Clears the flag before asking for the next ad, and loads directly rather than through the
// growing wait.
void AdsManager::OnAOADisplayFailedEvent() {
  aoaShowing = false;
  LoadAOA();
}

void AdsManager::OnAOAClickedEvent() {
  Report([](HandleFireBase& firebase) { firebase.LogEventWithString(HandleFireBase::ADS_OPEN_CLICK); });
}

// The replacement is requested as soon as the ad closes, without the half-second delay of the
// other full-screen formats.
void AdsManager::OnAOAHiddenEvent() {
  aoaShowing = false;
  LoadAOA();
}

// --- Revenue

void AdsManager::OnAdRevenuePaidEvent(const RevalueInfor& impressionData) {
  AnalyticsRevenueAds::LogImpression(impressionData);
  AnalyticsRevenueAds::SendRevToAdjust(impressionData);
}

void AdsManager::OnAOARevenuePaidEvent(const RevalueInfor& impressionData) {
  AnalyticsRevenueAds::LogImpression(impressionData);
  AnalyticsRevenueAds::SendRevToAdjust(impressionData);
}

// --- Offered

void AdsManager::SetIsRemoveAds(bool value) {
  // The setting is stored as an integer, 1 or 0, and the member is changed with it, so the new
  // value also counts in the current run.
  engine::Settings::SetInt("IsRemoveAds", value ? 1 : 0);
  isRemoveAds = value;
}

bool AdsManager::IsPortrait() { return platform::ScreenState::IsPortrait(); }

bool AdsManager::IsConnectionNetwork() { return ProjectUtils::CheckConnectionHelper::IsConnected(); }

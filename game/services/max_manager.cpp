/*
 * Connects the ad-mediation SDK to the inherited ad policy. Init subscribes to the SDK's start
 * event and starts the SDK; the callback set-up methods subscribe each format's events through
 * Routed, then create or load an ad, at once or after a delay. Showing an interstitial or rewarded
 * ad stores its callback and raises canNotShowAoa before the SDK is called, and the outcome comes
 * back later as an event. OnApplicationPause asks for an app-open ad on return, unless that shared
 * flag is up.
 */
#include "game/services/max_manager.h"

#include "game/services/firebase_remote_data.h"
#include "platform/screen/screen_orientation.h"

using platform::AdErrorInfo;
using platform::AdFormat;
using platform::AdInfo;
using platform::AdReward;
using platform::MediationSdk;

namespace {
MediationSdk& Sdk() { return MediationSdk::Current(); }
}  // namespace

// Wraps a handler so that it receives this manager and then the event's own arguments. The handle
// is taken at subscription and tested at each event; once the manager is gone, events are dropped.
// The return type is deduced, so this definition has to stand above its uses.
template <class Handler>
auto MAX_Manager::Routed(Handler handler) {
  return [self = Self<MAX_Manager>(), handler](const auto&... args) {
    if (self) handler(*self, args...);
  };
}

// With the default divisor the SDK's amount passes unchanged; with 1'000'000.0 an info.revenue of
// 2500 is recorded as 0.0025 USD.
RevalueInfor MAX_Manager::Revenue(const AdInfo& info, double divisor) {
  return RevalueInfor("AppLovin", info.networkName, info.adUnitIdentifier, info.placement, info.revenue / divisor,
                      "USD");
}

engine::Routine MAX_Manager::WaitToCanShowAOA() {
  co_await engine::WaitForSeconds(10.0);
  canNotShowAoa = false;
}

void MAX_Manager::Init() {
  AdsManager::Init();
  // Subscribed before InitializeSdk is called, so the event cannot fire with no handler in place.
  Sdk().sdkInitialized.Subscribe(Routed([](MAX_Manager& self) { self.OnSdkInitializedEvent(); }));
  Sdk().SetSdkKey(maxSdkKey);
  Sdk().InitializeSdk();
}

// --- Interstitial

void MAX_Manager::InitInterstitialCallback() {
  platform::AdEvents& events = Sdk().events(AdFormat::Interstitial);
  events.loaded.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdInfo&) {
    self.OnInterstitialLoadedEvent();
  }));
  events.loadFailed.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdErrorInfo& error) {
    self.OnInterstitialLoadFailedEvent(error.message);
  }));
  events.displayed.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdInfo&) {
    // Forgotten before it runs, so a callback that asks for the next interstitial keeps its own.
    const Action callBack = std::move(self.interCallBack);
    // Cleared explicitly, since a move alone need not leave its source empty.
    self.interCallBack = nullptr;
    self.OnInterstitialDisplayedEvent(callBack);
  }));
  events.displayFailed.Subscribe(
      Routed([](MAX_Manager& self, const std::string&, const AdErrorInfo& error, const AdInfo&) {
        self.OnInterstitialDisplayFailedEvent(error.message);
      }));
  events.clicked.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdInfo&) {
    self.OnInterstitialClickedEvent();
  }));
  events.hidden.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdInfo&) {
    self.OnInterstitialHiddenEvent();
  }));
  events.revenuePaid.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdInfo& info) {
    self.OnAdRevenuePaidEvent(Revenue(info));
  }));
  // Comes after the subscriptions, so the load's result finds its handlers. The rewarded load
  // waits 1.5 s, a second longer, which spaces the requests when both methods run together.
  Invoke("LoadInterstitial", 0.5f);
}

void MAX_Manager::LoadInterstitial() {
  if (!isRemoveAds) Sdk().LoadInterstitial(interID);
}

bool MAX_Manager::CheckIfCanShowInter(bool /*isDeath*/) {
  if (isRemoveAds) return false;
  // With a setting of 30, a request 29 s after timeCloseIntersAds is refused and one at exactly 30
  // s passes.
  if (SecondsSince(timeCloseIntersAds) < static_cast<double>(FirebaseRemoteData::INTER_ADS_TIME())) return false;
  return Sdk().IsInterstitialReady(interID);
}

void MAX_Manager::ShowInterstitial(bool /*ignoreCapping*/, Action callBack, bool isDeath) {
  if (!CheckIfCanShowInter(isDeath)) return;
  // Stored before the show call because the displayed event takes the callback from this member. A
  // refused request has returned above, so it neither replaces a stored callback nor runs its own.
  interCallBack = std::move(callBack);
  // A full-screen ad can itself pause and resume the app; raising the flag first keeps that return
  // from asking for an app-open ad.
  canNotShowAoa = true;
  Sdk().ShowInterstitial(interID);
}

// --- Rewarded

void MAX_Manager::InitRewardedCallback() {
  platform::AdEvents& events = Sdk().events(AdFormat::Rewarded);
  events.loaded.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdInfo&) {
    self.OnRewardedLoadedEvent();
  }));
  events.loadFailed.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdErrorInfo& error) {
    self.OnRewardedLoadFailedEvent(error.message);
  }));
  events.displayFailed.Subscribe(
      Routed([](MAX_Manager& self, const std::string&, const AdErrorInfo& error, const AdInfo&) {
        self.OnRewardedDisplayFailedEvent(error.message);
      }));
  events.displayed.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdInfo&) {
    self.OnRewardedDisplayedEvent();
  }));
  events.clicked.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdInfo&) {
    self.OnRewardedClickedEvent();
  }));
  events.hidden.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdInfo&) {
    self.OnRewardedHiddenEvent();
  }));
  events.receivedReward.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdReward&, const AdInfo&) {
    self.OnAdReceivedRewardEvent();
  }));
  events.revenuePaid.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdInfo& info) {
    self.OnAdRevenuePaidEvent(Revenue(info));
  }));
  Invoke("LoadRewarded", 1.5f);
}

void MAX_Manager::LoadRewarded() { Sdk().LoadRewardedAd(rewardedID); }

void MAX_Manager::ShowRewarded(Action callback, const std::string& placementName, Action onNoADS) {
  // The test switch grants the reward at once without an ad, so callback must be callable; onNoADS
  // may be empty.
  if (isTestReward) {
    callback();
    return;
  }
  if (Sdk().IsRewardedAdReady(rewardedID)) {
    callbackReward = std::move(callback);
    placement = placementName;
    canNotShowAoa = true;
    Sdk().ShowRewardedAd(rewardedID);
  } else if (onNoADS) {
    onNoADS();
  }
}

// --- App-open

void MAX_Manager::InitAOACallback() {
  platform::AdEvents& events = Sdk().events(AdFormat::AppOpen);
  events.loadFailed.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdErrorInfo& error) {
    self.OnAOAFailedEvent(error.message);
  }));
  events.hidden.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdInfo&) {
    self.OnAOAHiddenEvent();
  }));
  events.loaded.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdInfo&) {
    self.OnAOALoadedEvent();
  }));
  events.displayed.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdInfo&) {
    self.OnAOADisplayEvent();
  }));
  events.displayFailed.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdErrorInfo&, const AdInfo&) {
    self.OnAOADisplayFailedEvent();
  }));
  events.clicked.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdInfo&) {
    self.OnAOAClickedEvent();
  }));
  events.revenuePaid.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdInfo& info) {
    self.OnAOARevenuePaidEvent(Revenue(info, 1'000'000.0));
  }));
  LoadAOA();
}

void MAX_Manager::LoadAOA() {
  if (!isRemoveAds) Sdk().LoadAppOpenAd(aoaID);
}

void MAX_Manager::ShowAOA(Action /*callback*/, bool /*ignoreCapping*/) {
  if (isRemoveAds) return;
  if (!FirebaseRemoteData::USE_OPEN_ADS()) return;
  if (aoaShowing) return;
  if (SecondsSince(timeOutGame) < static_cast<double>(FirebaseRemoteData::OPEN_ADS_TIME())) return;
  // A single pause makes onPauseCount 1, and this gate then lets the request through even on the
  // first launch.
  if (openGameCount == 0 && onPauseCount == 0) return;  // the very first launch, never paused yet
  if (!Sdk().IsAppOpenAdReady(aoaID)) return;
  // Set before the show call, so a further request stops at the aoaShowing gate while this ad is
  // up. Stamping timeOutGame here as well makes the capping time count from the moment of showing.
  aoaShowing = true;
  timeOutGame = engine::Application::WallClockSeconds();
  Sdk().ShowAppOpenAd(aoaID);
}

// Leaving is only counted; coming back makes the request. The count rises first, so the return
// from a pause gets past the first-launch gate in ShowAOA.
void MAX_Manager::OnApplicationPause(bool paused) {
  if (paused) {
    ++onPauseCount;
  } else if (!canNotShowAoa) {
    ShowAOA(nullptr, false);
  }
}

// --- Banner

void MAX_Manager::InitBannerCallback() {
  platform::AdEvents& events = Sdk().events(AdFormat::Banner);
  events.loaded.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdInfo&) {
    self.OnBannerLoadedEvent();
  }));
  events.loadFailed.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdErrorInfo& error) {
    self.OnBannerLoadFailedEvent(error.code);
  }));
  events.revenuePaid.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdInfo& info) {
    self.OnAdRevenuePaidEvent(Revenue(info));
  }));
  LoadBanner();
}

void MAX_Manager::LoadBanner() {
  if (isRemoveAds) return;
  Sdk().CreateBanner(bannerID, platform::AdViewPosition::BottomCenter);
  // Portrait gets a fixed-size banner on opaque black; landscape an adaptive one, see-through.
  const bool portrait = IsPortrait();
  Sdk().SetBannerExtraParameter(bannerID, "adaptive_banner", portrait ? "false" : "true");
  Sdk().SetBannerBackgroundColor(bannerID, engine::Color{0.0f, 0.0f, 0.0f, portrait ? 1.0f : 0.0f});
}

void MAX_Manager::ShowBanner() { ShowBannerLater().Forget(); }

engine::Task<> MAX_Manager::ShowBannerLater() {
  if (isRemoveAds) co_return;
  const auto self = Self<MAX_Manager>();
  // The delay is in milliseconds, so the SDK is asked 5 s after the request; the manager may be
  // destroyed meanwhile, hence the test of self.
  co_await engine::Async::Delay(5000);
  if (!self) co_return;
  Sdk().ShowBanner(bannerID);
}

// Does not test isRemoveAds, so a banner shown before ads were removed can still be taken down.
void MAX_Manager::HideBanner() { Sdk().HideBanner(bannerID); }

// --- MREC

void MAX_Manager::InitMRECCallback() {
  platform::AdEvents& events = Sdk().events(AdFormat::Mrec);
  events.loaded.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdInfo&) {
    self.OnMRECLoadedEvent();
  }));
  events.loadFailed.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdErrorInfo& error) {
    self.OnMRECLoadFailedEvent(error.code);
  }));
  events.revenuePaid.Subscribe(Routed([](MAX_Manager& self, const std::string&, const AdInfo& info) {
    self.OnAdRevenuePaidEvent(Revenue(info));
  }));
  CreateMREC();
}

// With an empty mrecID this and the MREC calls below do nothing, so callers need not test for it.
void MAX_Manager::CreateMREC() {
  if (!mrecID.empty() && !isRemoveAds) Sdk().CreateMRec(mrecID, platform::AdViewPosition::BottomCenter);
}

void MAX_Manager::LoadMREC() {
  if (!mrecID.empty() && !isRemoveAds) Sdk().LoadMRec(mrecID);
}

void MAX_Manager::ShowMREC() {
  if (!mrecID.empty() && !isRemoveAds) Sdk().ShowMRec(mrecID);
}

// Tests the ID only, so an MREC already on screen can be hidden after isRemoveAds is set.
void MAX_Manager::HideMREC() {
  if (!mrecID.empty()) Sdk().HideMRec(mrecID);
}

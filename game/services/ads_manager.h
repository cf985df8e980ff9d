#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "game/core/singleton.h"
#include "game/services/revalue_infor.h"

// The game's one entry point for advertising: app-open, interstitial, rewarded, banner and
// medium-rectangle (MREC) ads. This class holds the policy the formats share (capping, retries,
// analytics events, reward payout); MAX_Manager binds it to the ad-mediation SDK and routes the
// SDK's events to the handlers below. Capping intervals are wall-clock seconds, so time spent in
// the background counts; retries and the app-open block wait in scaled game time.
class AdsManager : public Singleton<AdsManager> {
 public:
  static constexpr const char* kFullTypeName = "AdsManager";
  using Action = std::function<void()>;

  AdsManager();

  // --- Config (set on the scene object)
  bool isRemoveAds = false;  // no banner, interstitial, app-open ad or MREC; rewarded ads stay
  bool isTestReward = false;  // a rewarded request pays at once, without an ad

  // --- Run-time state
  std::int32_t openGameCount = 0;  // earlier launches
  std::int32_t onPauseCount = 0;   // pauses in this run
  bool aoaShowing = false;         // asked to show, not hidden or failed to load yet
  Action callbackReward;           // of the last rewarded ad asked to show; emptied when it pays
  std::string placement;           // of the last rewarded ad asked to show
  std::int32_t interstitialRetryAttempt = 0;
  std::int32_t rewardedRetryAttempt = 0;
  std::int32_t bannerRetryAttempt = 0;
  std::int32_t mrecRetryAttempt = 0;
  std::int32_t aoaRetryAttempt = 0;
  // Wall-clock seconds (engine::Application::WallClockSeconds).
  double timeCloseIntersAds;  // last interstitial or rewarded close; the interstitial capping counts from it
  double timeOutGame;         // last app-open request that showed; the app-open capping counts from it
  double lastTimeShowInter;
  double lastTimeShowReward;
  double lastTimeShowAOA;

  // Called once by the boot sequence; the back-end then starts the SDK.
  virtual void Init();
  virtual void OnSdkInitializedEvent();

  virtual void InitInterstitialCallback() = 0;
  virtual void LoadInterstitial() = 0;
  // Shows an interstitial if CheckIfCanShowInter allows; `callBack` runs when it is displayed.
  // `ignoreCapping` and `isDeath` have no effect.
  virtual void ShowInterstitial(bool ignoreCapping, Action callBack, bool isDeath) = 0;
  virtual bool CheckIfCanShowInter(bool isDeath) = 0;
  virtual void InitRewardedCallback() = 0;
  virtual void LoadRewarded() = 0;
  // `callback` runs when the reward is earned; `onNoADS` when no ad is ready.
  virtual void ShowRewarded(Action callback, const std::string& placementName, Action onNoADS) = 0;
  virtual void InitBannerCallback() = 0;
  virtual void LoadBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void InitAOACallback() = 0;
  virtual void LoadAOA() = 0;
  // Both arguments have no effect.
  virtual void ShowAOA(Action callback, bool ignoreCapping) = 0;
  virtual void InitMRECCallback() = 0;
  virtual void LoadMREC() = 0;
  virtual void ShowMREC() = 0;
  virtual void HideMREC() = 0;

  // --- Handlers of the SDK's events
  void OnInterstitialLoadedEvent();
  void OnInterstitialLoadFailedEvent(const std::string& err);
  void OnInterstitialDisplayedEvent(const Action& callBack);
  void OnInterstitialDisplayFailedEvent(const std::string& err);
  void OnInterstitialClickedEvent();
  void OnInterstitialHiddenEvent();
  void OnRewardedLoadedEvent();
  void OnRewardedLoadFailedEvent(const std::string& err);
  void OnRewardedDisplayFailedEvent(const std::string& err);
  void OnRewardedDisplayedEvent();
  void OnRewardedClickedEvent();
  void OnRewardedHiddenEvent();
  void OnAdReceivedRewardEvent();
  void OnBannerLoadedEvent();
  void OnBannerLoadFailedEvent(std::int32_t err);
  void OnAOALoadedEvent();
  void OnAOAFailedEvent(const std::string& errMess);
  void OnAOADisplayEvent();
  // An app-open ad that could not open is no longer showing; another one is loaded.
  void OnAOADisplayFailedEvent();
  void OnAOAClickedEvent();
  void OnAOAHiddenEvent();
  void OnMRECLoadedEvent();
  void OnMRECLoadFailedEvent(std::int32_t err);
  void OnAdRevenuePaidEvent(const RevalueInfor& impressionData);
  void OnAOARevenuePaidEvent(const RevalueInfor& impressionData);

  void OnRewardedOffer(const std::string& placementName);
  // Stores the flag under "IsRemoveAds"; it is not read back at start.
  void SetIsRemoveAds(bool value);
  bool IsRemoveAds() const { return isRemoveAds; }
  std::int32_t OpenGameCount() const { return openGameCount; }
  static bool IsPortrait();
  static bool IsConnectionNetwork();

 protected:
  void Start() override;

  // Wall-clock seconds since `then`.
  static double SecondsSince(double then);

 private:
  // Schedules `loadMethod` by name after 2^min(cap, attempt) seconds of game time.
  void ScheduleRetry(const char* loadMethod, std::int32_t attempt, std::int32_t cap);
  void StartAoaBlock();
  engine::Task<> PayReward();
};

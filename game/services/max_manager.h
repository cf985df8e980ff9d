#pragma once

#include <string>

#include "game/services/ads_manager.h"
#include "platform/ads/mediation_sdk.h"

// The ad manager over the ad-mediation SDK: starts it with the SDK key, routes each format's
// events to the policy handlers of AdsManager, issues the load, show and hide calls, places the
// banner at the bottom, and asks for an app-open ad when the app comes back from a pause.
class MAX_Manager : public AdsManager {
 public:
  // --- Config (set on the scene object from the build's configuration; never logged)
  std::string maxSdkKey;
  std::string bannerID;
  std::string interID;
  std::string rewardedID;
  std::string aoaID;
  std::string mrecID;  // empty: the game uses no MREC

  Action interCallBack;  // of the interstitial last passed to the SDK, until it is displayed

  // The app-open block: set when an interstitial or rewarded ad is asked to show, cleared 10 s of
  // game time after it closed or failed. While set, coming back to the app asks for no app-open ad.
  inline static bool canNotShowAoa = false;

  static engine::Routine WaitToCanShowAOA();

  void Init() override;
  void InitInterstitialCallback() override;
  void LoadInterstitial() override;
  void ShowInterstitial(bool ignoreCapping, Action callBack, bool isDeath) override;
  bool CheckIfCanShowInter(bool isDeath) override;
  void InitRewardedCallback() override;
  void LoadRewarded() override;
  void ShowRewarded(Action callback, const std::string& placementName, Action onNoADS) override;
  void InitBannerCallback() override;
  void LoadBanner() override;
  void ShowBanner() override;
  void HideBanner() override;
  void InitAOACallback() override;
  void LoadAOA() override;
  void ShowAOA(Action callback, bool ignoreCapping) override;
  void InitMRECCallback() override;
  void LoadMREC() override;
  void ShowMREC() override;
  void HideMREC() override;
  void CreateMREC();

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  engine::Task<> ShowBannerLater();
  // The record of a paid impression; app-open revenue arrives in millionths.
  static RevalueInfor Revenue(const platform::AdInfo& info, double divisor = 1.0);
  // SDK events reach this manager only while it lives.
  template <class Handler>
  auto Routed(Handler handler);
};

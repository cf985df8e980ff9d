#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "platform/ads/sdk_event.h"

namespace platform {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, Mrec };
enum class AdViewPosition { TopCenter, BottomCenter, Centered };

const char* ToString(AdFormat format);
const char* ToString(AdViewPosition position);

// What the SDK tells about one served ad.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string networkName;
  std::string placement;
  double revenue = 0.0;
};

struct AdErrorInfo {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// The events of one ad format, each raised with the ad unit identifier first. Ad views (banner,
// MREC) raise only loaded, load failed, clicked and revenue paid; only rewarded ads pay rewards.
struct AdEvents {
  SdkEvent<std::string, AdInfo> loaded;
  SdkEvent<std::string, AdErrorInfo> loadFailed;
  SdkEvent<std::string, AdInfo> displayed;
  SdkEvent<std::string, AdErrorInfo, AdInfo> displayFailed;
  SdkEvent<std::string, AdInfo> clicked;
  SdkEvent<std::string, AdInfo> hidden;
  SdkEvent<std::string, AdInfo> revenuePaid;
  SdkEvent<std::string, AdReward, AdInfo> receivedReward;
};

// What the stand-in knows of one format's ad unit.
struct AdSlot {
  std::string adUnit;  // of the last load, create or show call
  int loadRequests = 0;
  bool loading = false;  // a load asked for and not answered yet
  bool ready = false;    // a full-screen ad loaded and not shown yet
  int showRequests = 0;
  bool showing = false;  // asked to show, not hidden or failed yet
  // Ad views only.
  bool created = false;
  AdViewPosition position = AdViewPosition::BottomCenter;
  bool visible = false;
  std::map<std::string, std::string> extraParameters;
  std::optional<engine::Color> backgroundColor;
};

// The ad-mediation SDK. No ad network is reachable from this build: the stand-in records what the
// game asks for, and tests answer in its place (loads succeed or fail, ads display, pay and close).
// Events are raised at once, on the caller's thread, which is the engine's main thread.
class MediationSdk {
 public:
  static MediationSdk& Current();

  // --- Called by the game
  void SetSdkKey(const std::string& key);
  // Raises sdkInitialized once, when a test calls FinishInitialization.
  void InitializeSdk();

  void LoadInterstitial(const std::string& adUnit) { Load(AdFormat::Interstitial, adUnit); }
  bool IsInterstitialReady(const std::string& adUnit) const { return IsReady(AdFormat::Interstitial, adUnit); }
  void ShowInterstitial(const std::string& adUnit, const std::optional<std::string>& placement = {},
                        const std::optional<std::string>& customData = {}) {
    Show(AdFormat::Interstitial, adUnit, placement, customData);
  }
  void LoadRewardedAd(const std::string& adUnit) { Load(AdFormat::Rewarded, adUnit); }
  bool IsRewardedAdReady(const std::string& adUnit) const { return IsReady(AdFormat::Rewarded, adUnit); }
  void ShowRewardedAd(const std::string& adUnit, const std::optional<std::string>& placement = {},
                      const std::optional<std::string>& customData = {}) {
    Show(AdFormat::Rewarded, adUnit, placement, customData);
  }
  void LoadAppOpenAd(const std::string& adUnit) { Load(AdFormat::AppOpen, adUnit); }
  bool IsAppOpenAdReady(const std::string& adUnit) const { return IsReady(AdFormat::AppOpen, adUnit); }
  void ShowAppOpenAd(const std::string& adUnit, const std::optional<std::string>& placement = {},
                     const std::optional<std::string>& customData = {}) {
    Show(AdFormat::AppOpen, adUnit, placement, customData);
  }

  // Creating an ad view starts loading it.
  void CreateBanner(const std::string& adUnit, AdViewPosition position) {
    CreateView(AdFormat::Banner, adUnit, position);
  }
  void SetBannerExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value);
  void SetBannerBackgroundColor(const std::string& adUnit, const engine::Color& color);
  void ShowBanner(const std::string& adUnit) { SetViewVisible(AdFormat::Banner, adUnit, true); }
  void HideBanner(const std::string& adUnit) { SetViewVisible(AdFormat::Banner, adUnit, false); }
  void CreateMRec(const std::string& adUnit, AdViewPosition position) { CreateView(AdFormat::Mrec, adUnit, position); }
  void LoadMRec(const std::string& adUnit) { Load(AdFormat::Mrec, adUnit); }
  void ShowMRec(const std::string& adUnit) { SetViewVisible(AdFormat::Mrec, adUnit, true); }
  void HideMRec(const std::string& adUnit) { SetViewVisible(AdFormat::Mrec, adUnit, false); }

  SdkEvent<> sdkInitialized;
  AdEvents& events(AdFormat format) { return events_.at(format); }

  // --- For tests
  const std::string& sdkKey() const { return sdkKey_; }
  bool initializeRequested() const { return initializeRequested_; }
  // Every call of the game, in order, as "LoadInterstitial(unit)"; the SDK key is never written.
  const std::vector<std::string>& calls() const { return calls_; }
  const AdSlot& slot(AdFormat format) const { return slots_.at(format); }

  void FinishInitialization();
  // Answers the pending load of the format. `info.adUnitIdentifier` defaults to the slot's unit.
  void LoadSucceeds(AdFormat format, AdInfo info = {});
  void LoadFails(AdFormat format, AdErrorInfo error);
  // The ad asked to show (full-screen formats) opens, fails to open, is clicked or closed.
  void Display(AdFormat format);
  void DisplayFails(AdFormat format, AdErrorInfo error);
  void Click(AdFormat format);
  void Hide(AdFormat format);
  void GrantReward(AdReward reward = {"reward", 1});
  void PayRevenue(AdFormat format, AdInfo info);

 private:
  friend class ScopedMediationSdk;
  static MediationSdk*& Installed();

  void Load(AdFormat format, const std::string& adUnit);
  bool IsReady(AdFormat format, const std::string& adUnit) const;
  void Show(AdFormat format, const std::string& adUnit, const std::optional<std::string>& placement,
            const std::optional<std::string>& customData);
  void CreateView(AdFormat format, const std::string& adUnit, AdViewPosition position);
  void SetViewVisible(AdFormat format, const std::string& adUnit, bool visible);
  AdSlot& ShowingSlot(AdFormat format, const char* what);
  AdInfo InfoFor(AdFormat format, AdInfo info) const;
  void Record(std::string call) { calls_.push_back(std::move(call)); }

  std::string sdkKey_;
  bool initializeRequested_ = false;
  std::vector<std::string> calls_;
  std::map<AdFormat, AdSlot> slots_{{AdFormat::Interstitial, {}}, {AdFormat::Rewarded, {}}, {AdFormat::AppOpen, {}},
                                    {AdFormat::Banner, {}}, {AdFormat::Mrec, {}}};
  std::map<AdFormat, AdEvents> events_{{AdFormat::Interstitial, {}}, {AdFormat::Rewarded, {}},
                                       {AdFormat::AppOpen, {}}, {AdFormat::Banner, {}}, {AdFormat::Mrec, {}}};
};

// A fresh SDK, current for the lifetime of the object (tests); then the previous one is back.
class ScopedMediationSdk {
 public:
  ScopedMediationSdk();
  ~ScopedMediationSdk();
  ScopedMediationSdk(const ScopedMediationSdk&) = delete;
  ScopedMediationSdk& operator=(const ScopedMediationSdk&) = delete;

  MediationSdk& operator*() { return sdk_; }
  MediationSdk* operator->() { return &sdk_; }

 private:
  MediationSdk sdk_;
  MediationSdk* previous_;
};

}  // namespace platform

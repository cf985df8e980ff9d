#pragma once

#include <cstdint>

// The ad tuning values, with built-in defaults, for the whole process. The remote settings
// overwrite three of them once per launch (HandleFireBase); the ad manager reads them. They are
// never saved.
class FirebaseRemoteData {
 public:
  static void SetInterAdsTime(std::int32_t value) { values.interAdsTime = value; }
  static void SetUseOpenAds(bool value) { values.useOpenAds = value; }
  static void SetOpenAdsTime(std::int32_t value) { values.openAdsTime = value; }
  static void SetLevelShowRate(std::int32_t value) { values.levelShowRate = value; }
  static void FirstLevelShowAds(std::int32_t value) { values.firstLevelShowAds = value; }  // a setter
  static void SetNotificationCappingTime(std::int32_t value) { values.notificationCappingTime = value; }
  static void SetAdLoadAttempt(std::int32_t value) { values.adLoadAttempt = value; }

  static std::int32_t INTER_ADS_TIME() { return values.interAdsTime; }
  static bool USE_OPEN_ADS() { return values.useOpenAds; }
  static std::int32_t OPEN_ADS_TIME() { return values.openAdsTime; }
  static std::int32_t LEVEL_SHOW_RATE() { return values.levelShowRate; }
  static std::int32_t FIRST_LEVEL_SHOW_ADS() { return values.firstLevelShowAds; }
  static std::int32_t NOTIFICATION_CAPPING_TIME() { return values.notificationCappingTime; }
  static std::int32_t AD_LOAD_ATTEMPT() { return values.adLoadAttempt; }

  // The built-in defaults again, as a new process has them.
  static void Reset() { values = {}; }

 private:
  struct Values {
    std::int32_t interAdsTime = 30;  // interstitial capping, seconds
    std::int32_t deathInterAdsTime = 40;
    bool useOpenAds = true;  // app-open ads allowed
    std::int32_t openAdsTime = 30;  // app-open capping, seconds
    bool rateOff = false;
    std::int32_t levelShowRate = 5;
    bool pushInterClick = false;
    std::int32_t firstLevelShowAds = 3;
    bool isShowInterOnDeath = false;
    std::int32_t notificationCappingTime = 12;
    bool usePubscaleNativeAds = true;
    std::int32_t adLoadAttempt = 6;  // cap of the load retries' exponent
  };
  static Values values;
};

inline FirebaseRemoteData::Values FirebaseRemoteData::values{};

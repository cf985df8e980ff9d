#pragma once

#include <cstdint>

// The ad tuning values, with built-in defaults, for the whole process. The remote settings
// overwrite three of them once per launch (HandleFireBase); the ad manager reads them. They are
// never saved.
class FirebaseRemoteData {
 public:
  static void SetInterAdsTime(std::int32_t value) { interAdsTime = value; }
  static void SetUseOpenAds(bool value) { useOpenAds = value; }
  static void SetOpenAdsTime(std::int32_t value) { openAdsTime = value; }
  static void SetLevelShowRate(std::int32_t value) { levelShowRate = value; }
  static void FirstLevelShowAds(std::int32_t value) { firstLevelShowAds = value; }  // a setter
  static void SetNotificationCappingTime(std::int32_t value) { notificationCappingTime = value; }
  static void SetAdLoadAttempt(std::int32_t value) { adLoadAttempt = value; }

  static std::int32_t INTER_ADS_TIME() { return interAdsTime; }
  static bool USE_OPEN_ADS() { return useOpenAds; }
  static std::int32_t OPEN_ADS_TIME() { return openAdsTime; }
  static std::int32_t LEVEL_SHOW_RATE() { return levelShowRate; }
  static std::int32_t FIRST_LEVEL_SHOW_ADS() { return firstLevelShowAds; }
  static std::int32_t NOTIFICATION_CAPPING_TIME() { return notificationCappingTime; }
  static std::int32_t AD_LOAD_ATTEMPT() { return adLoadAttempt; }

 private:
  // The remote settings' read-back writes the fields and the ad manager reads them directly.
  friend class HandleFireBase;
  friend class AdsManager;
  friend class MAX_Manager;

  inline static std::int32_t interAdsTime = 30;  // interstitial capping, seconds
  inline static std::int32_t deathInterAdsTime = 40;
  inline static bool useOpenAds = true;  // app-open ads allowed
  inline static std::int32_t openAdsTime = 30;  // app-open capping, seconds
  inline static bool rateOff = false;
  inline static std::int32_t levelShowRate = 5;
  inline static bool pushInterClick = false;
  inline static std::int32_t firstLevelShowAds = 3;
  inline static bool isShowInterOnDeath = false;
  inline static std::int32_t notificationCappingTime = 12;
  inline static bool usePubscaleNativeAds = true;
  inline static std::int32_t adLoadAttempt = 6;  // cap of the load retries' exponent
};

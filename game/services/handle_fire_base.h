#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "game/core/singleton.h"
#include "platform/analytics/analytics_sdk.h"

// The analytics and remote-settings wrapper. Starts the SDK 0.75 s after its own start, fetches
// the remote settings into FirebaseRemoteData, and logs the game's analytics events (most of them
// also to the engine's log). Failures are logged or ignored, never retried, and never reach the
// player.
class HandleFireBase : public Singleton<HandleFireBase> {
 public:
  static constexpr const char* kFullTypeName = "HandleFireBase";

  // Remote-setting keys.
  static constexpr const char* INTER_ADS_TIME = "torvesk_inter_ad_capping_time";
  static constexpr const char* USE_OPEN_ADS = "torvesk_open_ad_on_off";
  static constexpr const char* OPEN_ADS_TIME = "torvesk_open_ad_capping_time";
  static constexpr const char* LEVEL_SHOW_RATE = "torvesk_level_show_rate";
  static constexpr const char* FIRST_LEVEL_SHOW_ADS = "torvesk_first_level_show_ads";
  static constexpr const char* NOTIFICATION_CAPPING_TIME = "torvesk_noti_capping_time";

  // Ad event names; the ad manager sends the same texts.
  static constexpr const char* AD_INTER_LOAD = "ad_inter_load";
  static constexpr const char* AD_INTER_SHOW = "ad_inter_show";
  static constexpr const char* AD_INTER_CLICK = "ad_inter_click";
  static constexpr const char* AD_INTER_FAIL = "ad_inter_fail";
  static constexpr const char* AD_INTER_TIME_LIMIT = "ad_inter_time_limit";
  static constexpr const char* ADS_REWARD_OFFER = "ads_reward_offer";
  static constexpr const char* ADS_REWARD_SHOW = "ads_reward_show";
  static constexpr const char* ADS_REWARD_CLICK = "ads_reward_click";
  static constexpr const char* ADS_REWARD_FAIL = "ads_reward_fail";
  static constexpr const char* ADS_REWARD_COMPLETE = "ads_reward_complete";
  static constexpr const char* ADS_REWARD_TIME_LIMIT = "ads_reward_time_limit";
  static constexpr const char* ADS_OPEN_LOAD = "ad_open_load";
  static constexpr const char* ADS_OPEN_SHOW = "ad_open_show";
  static constexpr const char* ADS_OPEN_CLICK = "ad_open_click";
  static constexpr const char* ADS_OPEN_FAIL = "ad_open_fail";
  static constexpr const char* ADS_AOA_TIME_LIMIT = "ad_open_time_limit";

  HandleFireBase();

  // The SDK's dependency check; the rest of the start-up follows as its continuations.
  void Initialize();
  void InitRemoteConfig();
  engine::Task<> FetchDataAsync();
  engine::Task<> FetchComplete(engine::Task<> fetchTask);

  // The current remote value of the key, surrounding white space removed, parsed as named.
  // Unparsable text throws std::invalid_argument.
  static std::int32_t FirebaseToInt(const std::string& key);
  static bool FirebaseToBool(const std::string& key);
  static std::string FirebaseToString(const std::string& key);
  void DisplayData() const;

  void LogEventWithString(const std::string& eventName);
  void LogEventWithParameterString(const std::string& eventName, const std::string& paramKey,
                                   const std::string& paramValue);
  void LogEventWithParameterString(const std::string& eventName, const std::string& paramKey1,
                                   const std::string& paramValue1, const std::string& paramKey2,
                                   const std::string& paramValue2);
  void LogEventWithParameterString(const std::string& eventName, const std::string& paramKey1,
                                   const std::string& paramValue1, const std::string& paramKey2,
                                   const std::string& paramValue2, const std::string& paramKey3,
                                   const std::string& paramValue3);
  void LogEventWithParameterString(const std::string& eventName, const std::string& paramKey1,
                                   const std::string& paramValue1, const std::string& paramKey2,
                                   const std::string& paramValue2, const std::string& paramKey3,
                                   const std::string& paramValue3, const std::string& paramKey4,
                                   const std::string& paramValue4);
  void LogEventWithParameterArray(const std::string& eventName, std::vector<platform::AnalyticsParameter> param);
  void LogAppOpen();
  void LogRewardTimeLimit(double time);
  void LogInterTimeLimit(double time);
  void LogAOATimeLimit(double time);
  void LogEventStart(const std::string& level, std::int32_t current_gold);
  void LogEventStart(std::int32_t level, std::int32_t current_gold, const std::string& playType);
  void LogEventComplete(std::int32_t level, std::int32_t timeplayed, const std::string& playType);
  void LogEventFail(std::int32_t level, std::int32_t failcount, const std::string& playType);
  void LogEventComplete(const std::string& level);
  void LogEventFail(const std::string& level);
  void LogAdsSkipButton();
  void LogAdsUnlockSanta();

  // "key : value || ", the piece of a log line per parameter pair.
  static std::string Content(const std::string& key, const std::string& value);

  platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;

 protected:
  void Start() override;

 private:
  using StringPairs = std::vector<std::pair<std::string, std::string>>;

  engine::Task<> CheckDependencies();
  engine::Task<> FetchAfterDefaults(engine::Task<> defaultsTask);
  static void ReadBack();
  // The two-to-four-pair form: one log line of Content pieces, then the event.
  static void LogStringPairs(const std::string& eventName, const StringPairs& pairs);
};

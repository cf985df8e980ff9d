#pragma once

#include <string>

#include "game/core/singleton.h"
#include "game/services/appsflyer_params.h"
#include "platform/attribution/attribution_sdk.h"

// The attribution wrapper: ad-revenue reports and a few named events. The attribution SDK's own
// start-up belongs to the scene set-up; the game only reports to it.
class HandleAppsflyer : public Singleton<HandleAppsflyer> {
 public:
  static constexpr const char* kFullTypeName = "HandleAppsflyer";

  static constexpr const char* AF_INTERS_CALL_SHOW = "af_inters_call_show";
  static constexpr const char* AF_INTERS_PASSED_CAPPING_TIME = "af_inters_passed_capping_time";
  static constexpr const char* AF_INTERS_AVAILABLE = "af_inters_available";
  static constexpr const char* AF_INTERS_DISPLAYED = "af_inters_displayed";
  static constexpr const char* AF_REWARDED_CALL_SHOW = "af_rewarded_call_show";
  static constexpr const char* AF_REWARDED_AVAILABLE = "af_rewarded_available";
  static constexpr const char* AF_REWARDED_DISPLAYED = "af_rewarded_ad_displayed";
  static constexpr const char* AF_REWARDED_AD_COMPLETED = "af_rewarded_ad_completed";
  static constexpr const char* AF_LEVEL_ACHIEVED = "af_level_achieved";
  static constexpr const char* AF_LEVEL_ACHIEVED_MINI = "af_level_achieved_mini";
  static constexpr const char* AF_TUTORIAL_COMPLETION = "af_tutorial_completion";
  static constexpr const char* AF_ACHIEVEMENT_UNLOCKED = "af_achievement_unlocked";
  static constexpr const char* AF_COMPLETE_REGISTRATION = "af_complete_registration";
  static constexpr const char* AF_PURCHASE = "af_purchase";

  // The SDK's ad-revenue report, credited to the game's ad-mediation service; `dic` travels as
  // the report's additional parameters, in its order.
  void LogAdRevenue(const std::string& monetizationNetwork, double eventRevenue, const std::string& revenueCurrency,
                    const platform::AttributionValues& dic);
  void LogEventWithParam(const std::string& eventName, const AppsflyerParams& param);
  // "game_type" is sent only when gameType is not empty.
  void LogEventTutorial(const std::string& af_success, const std::string& af_tutorial_id, const std::string& gameType);
  void LogEventLevelAchieved(const std::string& af_game_type, const std::string& af_level, const std::string& af_score);
  void LogEventLevelAchieved(const std::string& af_level, const std::string& af_score);
  // Writes the log line only.
  void LogEventAchievementUnlock(const std::string& content_id, const std::string& af_level);
  void LogEventPurchase(const std::string& af_revenue, const std::string& af_currency, const std::string& af_quantity,
                        const std::string& af_content_id);
  void LogEventWithName(const std::string& eventName);
};

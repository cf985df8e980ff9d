/*
 * Translates the game's events into calls on the current attribution SDK object. A method that
 * sends an event packs its arguments into key/value pairs under the parameter names the event
 * uses, and ad revenue has a separate SDK call. These methods store nothing, so they depend on no
 * earlier call to one another.
 */
#include "game/services/handle_appsflyer.h"

#include "engine/core/log.h"

using platform::AttributionSdk;
using platform::AttributionValues;

void HandleAppsflyer::LogAdRevenue(const std::string& monetizationNetwork, double eventRevenue,
                                   const std::string& revenueCurrency, const AttributionValues& dic) {
  // The record is filled by position, with the currency before the amount, while this method takes
  // the amount first. The mediation network is fixed, so callers name only the network that paid.
  AttributionSdk::Current().LogAdRevenue({monetizationNetwork, platform::MediationNetwork::MediationSdk,
                                          revenueCurrency, eventRevenue, dic});
}

void HandleAppsflyer::LogEventWithParam(const std::string& eventName, const AppsflyerParams& param) {
  // A param with key "mode" and value "duel" sends the event with the one pair mode = duel.
  AttributionSdk::Current().SendEvent(eventName, {{param.key, param.value}});
}

void HandleAppsflyer::LogEventTutorial(const std::string& af_success, const std::string& af_tutorial_id,
                                       const std::string& gameType) {
  engine::Log::Info("Appsflyer EVENT LogEventTutorial: af_success" + af_success + " / af_tutorial_id:" +
                    af_tutorial_id + " / gameType:" + gameType);
  AttributionValues values{{"af_success", af_success}, {"af_tutorial_id", af_tutorial_id}};
  // The game type is optional: an empty string leaves the event with two pairs, so no blank
  // "game_type" is sent, and any other text adds a third.
  if (!gameType.empty()) values.emplace_back("game_type", gameType);
  AttributionSdk::Current().SendEvent(AF_TUTORIAL_COMPLETION, std::move(values));
}

// The number of arguments picks the event: three send AF_LEVEL_ACHIEVED_MINI with the game type,
// two send AF_LEVEL_ACHIEVED without it. All are strings, so the compiler will not notice swapped
// arguments; here the game type comes first.
void HandleAppsflyer::LogEventLevelAchieved(const std::string& af_game_type, const std::string& af_level,
                                            const std::string& af_score) {
  engine::Log::Info("Appsflyer EVENT LogEventLevelAchieved: af_game_type" + af_game_type + " / af_level:" +
                    af_level + " / af_score:" + af_score);
  AttributionSdk::Current().SendEvent(AF_LEVEL_ACHIEVED_MINI,
                                      {{"af_level", af_level}, {"af_score", af_score}, {"af_game_type", af_game_type}});
}

void HandleAppsflyer::LogEventLevelAchieved(const std::string& af_level, const std::string& af_score) {
  engine::Log::Info("Appsflyer EVENT LogEventLevelAchieved: af_level:" + af_level + " / af_score:" + af_score);
  AttributionSdk::Current().SendEvent(AF_LEVEL_ACHIEVED, {{"af_level", af_level}, {"af_score", af_score}});
}

void HandleAppsflyer::LogEventAchievementUnlock(const std::string& content_id, const std::string& af_level) {
  engine::Log::Info("Appsflyer EVENT LogEventAchievementUnlock: content_id:" + content_id + " / af_level:" +
                    af_level);
}

// The amount and quantity are sent as the text received, with no parsing or check, so the caller
// decides their format.
void HandleAppsflyer::LogEventPurchase(const std::string& af_revenue, const std::string& af_currency,
                                       const std::string& af_quantity, const std::string& af_content_id) {
  AttributionSdk::Current().SendEvent(AF_PURCHASE, {{"af_revenue", af_revenue},
                                                    {"af_currency", af_currency},
                                                    {"af_quantity", af_quantity},
                                                    {"af_content_id", af_content_id}});
}

void HandleAppsflyer::LogEventWithName(const std::string& eventName) {
  engine::Log::Info("Appsflyer EVENT " + eventName);
  // The empty list sends the event by name alone, without parameters.
  AttributionSdk::Current().SendEvent(eventName, {});
}

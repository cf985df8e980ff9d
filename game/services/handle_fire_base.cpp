/*
 * Brings the analytics SDK up in a chain of asynchronous steps, copies fetched remote settings
 * into FirebaseRemoteData, and sends game events to the SDK. Start schedules Initialize by name;
 * dependency check, defaults, fetch, activation and read-back then follow in that order, and a
 * failed check or fetch ends the chain early. The text helpers turn remote values into numbers and
 * flags and throw std::invalid_argument, which ReadBack catches. The event methods stand apart
 * from the chain: they go straight to the current SDK object and do not look at dependencyStatus.
 */
#include "game/services/handle_fire_base.h"

#include <cctype>
#include <limits>
#include <map>
#include <stdexcept>

#include "game/services/firebase_remote_data.h"

using platform::AnalyticsParameter;
using platform::AnalyticsSdk;

namespace {

// Narrows two indexes from both ends, then copies the middle. In text of white space only, begin
// reaches end and the result is empty.
std::string Trimmed(const std::string& text) {
  // A plain char may be negative for bytes above 127, and std::isspace is undefined for such
  // values, hence the cast.
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isSpace(text[begin])) ++begin;
  while (end > begin && isSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// A decimal whole number with one optional sign, within 32 bits.
std::int32_t ParseInt32(const std::string& text) {
  // Empty text and a lone sign both leave digitsAt equal to the size and are refused, so reading
  // text[0] after the loop is within the text.
  std::size_t digitsAt = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
  if (digitsAt == text.size()) throw std::invalid_argument("not a whole number: \"" + text + "\"");
  std::int64_t magnitude = 0;
  for (std::size_t i = digitsAt; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
      throw std::invalid_argument("not a whole number: \"" + text + "\"");
    }
    magnitude = magnitude * 10 + (text[i] - '0');
    // One above the maximum passes here because -2147483648 has the magnitude 2147483648. Testing
    // after each digit also keeps the 64-bit magnitude from overflowing, however long the text is.
    if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
      throw std::invalid_argument("out of range: \"" + text + "\"");
    }
  }
  const std::int64_t value = text[0] == '-' ? -magnitude : magnitude;
  // Only the unsigned or plus-signed 2147483648 is still too large at this point and throws; with
  // a minus sign it is the 32-bit minimum and is returned.
  if (value > std::numeric_limits<std::int32_t>::max()) throw std::invalid_argument("out of range: \"" + text + "\"");
  return static_cast<std::int32_t>(value);
}

// Lowers only text, so word must be given in lower case. Both must end together: against "true",
// "tru" stops at i = 3 with a letter of word left, and "trues" at i = 4 with one of its own left.
bool EqualsIgnoringCase(const std::string& text, const char* word) {
  std::size_t i = 0;
  for (; i < text.size() && word[i] != '\0'; ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
  }
  return i == text.size() && word[i] == '\0';
}

}  // namespace

// Start passes this same text to Invoke, so the two names must stay equal for the delayed call to
// find the method.
HandleFireBase::HandleFireBase() { RegisterMethod("Initialize", &HandleFireBase::Initialize); }

void HandleFireBase::Start() { Invoke("Initialize", 0.75f); }

void HandleFireBase::Initialize() { CheckDependencies().Forget(); }

engine::Task<> HandleFireBase::CheckDependencies() {
  // Taken before the wait, since this object may be destroyed while the check is pending; members
  // are touched only after self is tested.
  const auto self = Self<HandleFireBase>();
  const platform::DependencyStatus status = co_await AnalyticsSdk::Current().CheckAndFixDependenciesAsync();
  if (!self) co_return;
  dependencyStatus = status;
  if (status != platform::DependencyStatus::Available) {
    engine::Log::Error(std::string("Could not resolve all Firebase dependencies: ") + platform::ToString(status));
    co_return;
  }
  AnalyticsSdk& sdk = AnalyticsSdk::Current();
  sdk.SetAnalyticsCollectionEnabled(true);
  sdk.SetUserProperty(AnalyticsSdk::kUserPropertySignUpMethod, "Google");
  InitRemoteConfig();
}

void HandleFireBase::InitRemoteConfig() {
  std::map<std::string, platform::RemoteDefault> defaults{
      {INTER_ADS_TIME, std::int64_t{30}},
      {USE_OPEN_ADS, false},
      {OPEN_ADS_TIME, std::int64_t{30}},
      {LEVEL_SHOW_RATE, std::int64_t{2}},
  };
  FetchAfterDefaults(AnalyticsSdk::Current().SetDefaultsAsync(std::move(defaults))).Forget();
}

// Takes the task by value so that the coroutine's frame holds it across the wait; the fetch must
// not begin before the defaults are set.
engine::Task<> HandleFireBase::FetchAfterDefaults(engine::Task<> defaultsTask) {
  const auto self = Self<HandleFireBase>();
  co_await defaultsTask;
  if (!self) co_return;
  co_await FetchDataAsync();
}

engine::Task<> HandleFireBase::FetchDataAsync() {
  // A cache age of zero: every launch fetches anew.
  return FetchComplete(AnalyticsSdk::Current().FetchAsync(0.0));
}

// Uses no member after its waits, as ReadBack is static and writes to FirebaseRemoteData, so it
// needs no test of self.
engine::Task<> HandleFireBase::FetchComplete(engine::Task<> fetchTask) {
  co_await fetchTask;
  if (AnalyticsSdk::Current().LastFetchStatus() != platform::FetchStatus::Success) co_return;
  // Fetched values are not served by GetValue until they are activated, so the read-back has to
  // come after this wait.
  co_await AnalyticsSdk::Current().ActivateAsync();
  ReadBack();
}

void HandleFireBase::ReadBack() {
  // Each value is written right after its parse; a value that does not parse ends the read-back
  // there, and the later ones keep what they had.
  try {
    // The argument is parsed before its setter runs. With "45", "yes" and "60" from the SDK, 45 is
    // stored, "yes" throws before SetUseOpenAds is entered, and "60" is not read.
    FirebaseRemoteData::SetInterAdsTime(FirebaseToInt(INTER_ADS_TIME));
    FirebaseRemoteData::SetUseOpenAds(FirebaseToBool(USE_OPEN_ADS));
    FirebaseRemoteData::SetOpenAdsTime(FirebaseToInt(OPEN_ADS_TIME));
  } catch (const std::invalid_argument&) {
  }
}

std::int32_t HandleFireBase::FirebaseToInt(const std::string& key) { return ParseInt32(FirebaseToString(key)); }

// Takes the two words in any letter case; other text, such as "1", "yes" or nothing, throws
// instead of counting as false.
bool HandleFireBase::FirebaseToBool(const std::string& key) {
  const std::string text = FirebaseToString(key);
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  throw std::invalid_argument("not a flag: \"" + text + "\"");
}

std::string HandleFireBase::FirebaseToString(const std::string& key) {
  return Trimmed(AnalyticsSdk::Current().GetValue(key));
}

// Prints what FirebaseRemoteData holds, not what the SDK holds, so the two can differ after a
// failed fetch or parse.
void HandleFireBase::DisplayData() const {
  const auto line = [](const char* key, const std::string& value) {
    engine::Log::Info(std::string("FBDT ") + key + " " + value);
  };
  line(INTER_ADS_TIME, std::to_string(FirebaseRemoteData::INTER_ADS_TIME()));
  line(USE_OPEN_ADS, FirebaseRemoteData::USE_OPEN_ADS() ? "true" : "false");
  line(OPEN_ADS_TIME, std::to_string(FirebaseRemoteData::OPEN_ADS_TIME()));
  line(LEVEL_SHOW_RATE, std::to_string(FirebaseRemoteData::LEVEL_SHOW_RATE()));
}

std::string HandleFireBase::Content(const std::string& key, const std::string& value) {
  return key + " : " + value + " || ";
}

void HandleFireBase::LogEventWithString(const std::string& eventName) {
  engine::Log::Info("FIREBASE EVENT : " + eventName);
  AnalyticsSdk::Current().LogEvent(eventName);
}

void HandleFireBase::LogEventWithParameterString(const std::string& eventName, const std::string& paramKey,
                                                 const std::string& paramValue) {
  engine::Log::Info("FIREBASE EVENT : " + eventName + " / paramKey:" + paramKey + " / paramValue:" + paramValue);
  AnalyticsSdk::Current().LogEvent(eventName, {AnalyticsParameter(paramKey, paramValue)});
}

void HandleFireBase::LogEventWithParameterString(const std::string& eventName, const std::string& paramKey1,
                                                 const std::string& paramValue1, const std::string& paramKey2,
                                                 const std::string& paramValue2) {
  LogStringPairs(eventName, {{paramKey1, paramValue1}, {paramKey2, paramValue2}});
}

void HandleFireBase::LogEventWithParameterString(const std::string& eventName, const std::string& paramKey1,
                                                 const std::string& paramValue1, const std::string& paramKey2,
                                                 const std::string& paramValue2, const std::string& paramKey3,
                                                 const std::string& paramValue3) {
  LogStringPairs(eventName, {{paramKey1, paramValue1}, {paramKey2, paramValue2}, {paramKey3, paramValue3}});
}

void HandleFireBase::LogEventWithParameterString(const std::string& eventName, const std::string& paramKey1,
                                                 const std::string& paramValue1, const std::string& paramKey2,
                                                 const std::string& paramValue2, const std::string& paramKey3,
                                                 const std::string& paramValue3, const std::string& paramKey4,
                                                 const std::string& paramValue4) {
  LogStringPairs(eventName, {{paramKey1, paramValue1},
                             {paramKey2, paramValue2},
                             {paramKey3, paramValue3},
                             {paramKey4, paramValue4}});
}

// Fills the log line and the parameter list in one pass, so both keep the caller's order. Event
// "shop" with the pair "item", "hat" logs "FIREBASE EVENT : shop : item : hat || ", separator
// included after the last pair.
void HandleFireBase::LogStringPairs(const std::string& eventName, const StringPairs& pairs) {
  std::string line = "FIREBASE EVENT : " + eventName + " : ";
  std::vector<AnalyticsParameter> parameters;
  for (const auto& [key, value] : pairs) {
    line += Content(key, value);
    parameters.emplace_back(key, value);
  }
  engine::Log::Info(line);
  AnalyticsSdk::Current().LogEvent(eventName, std::move(parameters));
}

// Writes no engine log line, unlike the string-pair methods. The vector is taken by value so that
// it can be moved on to the SDK.
void HandleFireBase::LogEventWithParameterArray(const std::string& eventName,
                                                std::vector<AnalyticsParameter> param) {
  AnalyticsSdk::Current().LogEvent(eventName, std::move(param));
}

void HandleFireBase::LogAppOpen() { AnalyticsSdk::Current().LogEvent("open_app"); }

void HandleFireBase::LogRewardTimeLimit(double time) {
  AnalyticsSdk::Current().LogEvent(ADS_REWARD_TIME_LIMIT, {AnalyticsParameter("second", time)});
}

void HandleFireBase::LogInterTimeLimit(double time) {
  AnalyticsSdk::Current().LogEvent(AD_INTER_TIME_LIMIT, {AnalyticsParameter("second", time)});
}

void HandleFireBase::LogAOATimeLimit(double time) {
  AnalyticsSdk::Current().LogEvent(ADS_AOA_TIME_LIMIT, {AnalyticsParameter("second", time)});
}

// The gold is made text once for both the log line and the event, so it reaches the SDK as a
// string parameter. This overload sends no play_type.
void HandleFireBase::LogEventStart(const std::string& level, std::int32_t current_gold) {
  const std::string gold = std::to_string(current_gold);
  engine::Log::Info("FIREBASE EVENT START level:" + level + " / current_gold:" + gold);
  AnalyticsSdk::Current().LogEvent("level_start", {AnalyticsParameter("level", level),
                                                   AnalyticsParameter("current_gold", gold)});
}

void HandleFireBase::LogEventStart(std::int32_t level, std::int32_t current_gold, const std::string& playType) {
  const std::string levelText = std::to_string(level);
  const std::string gold = std::to_string(current_gold);
  engine::Log::Info("FIREBASE EVENT START level:" + levelText + " / current_gold:" + gold + " / playType:" +
                    playType);
  AnalyticsSdk::Current().LogEvent("level_start", {AnalyticsParameter("level", levelText),
                                                   AnalyticsParameter("current_gold", gold),
                                                   AnalyticsParameter("play_type", playType)});
}

void HandleFireBase::LogEventComplete(std::int32_t level, std::int32_t timeplayed, const std::string& playType) {
  const std::string levelText = std::to_string(level);
  const std::string played = std::to_string(timeplayed);
  engine::Log::Info("FIREBASE EVENT Complete level:" + levelText + " / timeplayed:" + played +
                    "/ playType:" + playType);
  AnalyticsSdk::Current().LogEvent("level_complete", {AnalyticsParameter("level", levelText),
                                                      AnalyticsParameter("timeplayed", played),
                                                      AnalyticsParameter("play_type", playType)});
}

// Sends its numbers as text like the other level events: a failcount of 3 goes out as "3".
void HandleFireBase::LogEventFail(std::int32_t level, std::int32_t failcount, const std::string& playType) {
  const std::string levelText = std::to_string(level);
  const std::string fails = std::to_string(failcount);
  engine::Log::Info("FIREBASE EVENT Fail level:" + levelText + " / failcount:" + fails + "/ playType:" + playType);
  AnalyticsSdk::Current().LogEvent("level_fail", {AnalyticsParameter("level", levelText),
                                                  AnalyticsParameter("failcount", fails),
                                                  AnalyticsParameter("play_type", playType)});
}

void HandleFireBase::LogEventComplete(const std::string& /*level*/) {}

void HandleFireBase::LogEventFail(const std::string& /*level*/) {}

void HandleFireBase::LogAdsSkipButton() { AnalyticsSdk::Current().LogEvent("ads_skip_button"); }

void HandleFireBase::LogAdsUnlockSanta() { AnalyticsSdk::Current().LogEvent("ads_unlock santa"); }

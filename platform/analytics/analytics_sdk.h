#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/task.h"

namespace platform {

// The answer of the SDK's check for the services it needs on the device.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};
const char* ToString(DependencyStatus status);

using AnalyticsValue = std::variant<std::string, double, std::int64_t>;

struct AnalyticsParameter {
  AnalyticsParameter(std::string parameterName, std::string text)
      : name(std::move(parameterName)), value(std::move(text)) {}
  AnalyticsParameter(std::string parameterName, const char* text)
      : name(std::move(parameterName)), value(std::string(text)) {}
  AnalyticsParameter(std::string parameterName, double number) : name(std::move(parameterName)), value(number) {}
  AnalyticsParameter(std::string parameterName, std::int64_t number) : name(std::move(parameterName)), value(number) {}

  std::string name;
  AnalyticsValue value;

  friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;

  friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

// A remote setting's built-in default, kept in its own type.
using RemoteDefault = std::variant<std::int64_t, bool, double, std::string>;

enum class FetchStatus { NoFetchYet, Success, Failure, Pending };

// How the stand-in's server answers the next fetch.
struct RemoteFetchScript {
  bool succeeds = false;  // no server reachable unless a test says so
  std::map<std::string, std::string> values;
};

// The analytics and remote-settings SDK. No service is reachable from this build: events and
// settings calls are recorded, and the asynchronous operations complete with the results a test
// scripted. Every completion is resumed on the main thread, at the update stage of the frame after
// the call.
class AnalyticsSdk {
 public:
  static constexpr const char* kUserPropertySignUpMethod = "sign_up_method";

  static AnalyticsSdk& Current();

  // --- Called by the game
  engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();

  void SetAnalyticsCollectionEnabled(bool enabled);
  void SetUserProperty(const std::string& name, const std::string& value);
  void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters = {});

  engine::Task<> SetDefaultsAsync(std::map<std::string, RemoteDefault> defaults);
  engine::Task<> FetchAsync(double cacheExpirationSeconds);
  FetchStatus LastFetchStatus() const { return lastFetchStatus_; }
  // Makes the last fetched values the current ones; true when they changed anything.
  engine::Task<bool> ActivateAsync();
  // The current value as text: the activated value of the key, else its default written as text
  // ("true"/"false" for flags), else empty.
  std::string GetValue(const std::string& key) const;

  // --- For tests
  void ScriptDependencyCheck(DependencyStatus status) { dependencyAnswer_ = status; }
  void ScriptFetch(RemoteFetchScript script) { fetchAnswer_ = std::move(script); }

  int dependencyChecks() const { return dependencyChecks_; }
  bool collectionEnabled() const { return collectionEnabled_; }
  const std::map<std::string, std::string>& userProperties() const { return userProperties_; }
  const std::vector<AnalyticsEvent>& events() const { return events_; }
  std::vector<AnalyticsEvent> EventsNamed(const std::string& name) const;
  const std::map<std::string, RemoteDefault>& defaults() const { return defaults_; }
  const std::vector<double>& fetchCacheExpirations() const { return fetchCacheExpirations_; }
  int activations() const { return activations_; }

 private:
  friend class ScopedAnalyticsSdk;
  static AnalyticsSdk*& Installed();

  DependencyStatus dependencyAnswer_ = DependencyStatus::Available;
  RemoteFetchScript fetchAnswer_;
  int dependencyChecks_ = 0;
  bool collectionEnabled_ = false;
  std::map<std::string, std::string> userProperties_;
  std::vector<AnalyticsEvent> events_;
  std::map<std::string, RemoteDefault> defaults_;
  std::vector<double> fetchCacheExpirations_;
  FetchStatus lastFetchStatus_ = FetchStatus::NoFetchYet;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> active_;
  int activations_ = 0;
};

// A fresh SDK, current for the lifetime of the object (tests); then the previous one is back.
class ScopedAnalyticsSdk {
 public:
  ScopedAnalyticsSdk();
  ~ScopedAnalyticsSdk();
  ScopedAnalyticsSdk(const ScopedAnalyticsSdk&) = delete;
  ScopedAnalyticsSdk& operator=(const ScopedAnalyticsSdk&) = delete;

  AnalyticsSdk& operator*() { return sdk_; }
  AnalyticsSdk* operator->() { return &sdk_; }

 private:
  AnalyticsSdk sdk_;
  AnalyticsSdk* previous_;
};

}  // namespace platform

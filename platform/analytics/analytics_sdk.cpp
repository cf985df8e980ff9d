/*
 * Keeps in memory what the game sends to analytics and remote settings, and plays back scripted
 * answers. A fetched setting passes through two maps: FetchAsync fills the fetched values and
 * ActivateAsync copies them to the active ones, which GetValue reads before the defaults. So a
 * fetch does not change GetValue until an activation follows it. The asynchronous calls record
 * themselves before they wait one frame. Current gives the instance installed by
 * ScopedAnalyticsSdk, or else one shared by the process.
 */
#include "platform/analytics/analytics_sdk.h"

#include <sstream>

namespace platform {

const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "?";
}

namespace {

std::string DefaultAsText(const RemoteDefault& value) {
  struct Writer {
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(double number) const {
      std::ostringstream text;
      // The stream's default precision is six significant digits, without trailing zeros: 2.0
      // gives "2" and 1234567.0 gives "1.23457e+06".
      text << number;
      return text.str();
    }
    std::string operator()(const std::string& text) const { return text; }
  };
  return std::visit(Writer{}, value);
}

}  // namespace

AnalyticsSdk*& AnalyticsSdk::Installed() {
  static AnalyticsSdk* installed = nullptr;
  return installed;
}

AnalyticsSdk& AnalyticsSdk::Current() {
  static AnalyticsSdk processSdk;
  AnalyticsSdk* installed = Installed();
  return installed ? *installed : processSdk;
}

engine::Task<DependencyStatus> AnalyticsSdk::CheckAndFixDependenciesAsync() {
  ++dependencyChecks_;
  // Read before the wait, so a status scripted meanwhile applies to a later check, not to this
  // one.
  const DependencyStatus answer = dependencyAnswer_;
  co_await engine::Async::NextFrame();
  co_return answer;
}

void AnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) { collectionEnabled_ = enabled; }

void AnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
  userProperties_[name] = value;
}

void AnalyticsSdk::LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) {
  events_.push_back({name, std::move(parameters)});
}

std::vector<AnalyticsEvent> AnalyticsSdk::EventsNamed(const std::string& name) const {
  std::vector<AnalyticsEvent> named;
  for (const auto& event : events_) {
    if (event.name == name) named.push_back(event);
  }
  return named;
}

engine::Task<> AnalyticsSdk::SetDefaultsAsync(std::map<std::string, RemoteDefault> defaults) {
  defaults_ = std::move(defaults);
  co_await engine::Async::NextFrame();
}

engine::Task<> AnalyticsSdk::FetchAsync(double cacheExpirationSeconds) {
  fetchCacheExpirations_.push_back(cacheExpirationSeconds);
  lastFetchStatus_ = FetchStatus::Pending;
  const RemoteFetchScript answer = fetchAnswer_;
  co_await engine::Async::NextFrame();
  if (answer.succeeds) {
    fetched_ = answer.values;
    lastFetchStatus_ = FetchStatus::Success;
  } else {
    // The values of an earlier successful fetch stay in fetched_ and can still be activated.
    lastFetchStatus_ = FetchStatus::Failure;
  }
}

engine::Task<bool> AnalyticsSdk::ActivateAsync() {
  ++activations_;
  co_await engine::Async::NextFrame();
  // Compared after the wait, so a fetch that completes during it counts too. The whole map is
  // replaced: with {a: 1} active and {b: 2} fetched, the result is true and a falls back to its
  // default.
  const bool changed = active_ != fetched_;
  active_ = fetched_;
  co_return changed;
}

std::string AnalyticsSdk::GetValue(const std::string& key) const {
  // The presence of the key decides, so an activated empty string still wins over the default.
  if (auto found = active_.find(key); found != active_.end()) return found->second;
  if (auto found = defaults_.find(key); found != defaults_.end()) return DefaultAsText(found->second);
  return "";
}

ScopedAnalyticsSdk::ScopedAnalyticsSdk() : previous_(AnalyticsSdk::Installed()) { AnalyticsSdk::Installed() = &sdk_; }

// Nested scopes must end in reverse order, since each puts back the pointer it found.
ScopedAnalyticsSdk::~ScopedAnalyticsSdk() { AnalyticsSdk::Installed() = previous_; }

}  // namespace platform

#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// Attribution events carry string maps whose keys keep the order the game added them in.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

// The ad-mediation service an ad-revenue report came through, as the attribution SDK lists them.
enum class MediationNetwork { Custom, MediationSdk };

struct AdRevenueReport {
  std::string monetizationNetwork;
  MediationNetwork mediationNetwork = MediationNetwork::Custom;
  std::string currency;
  double revenue = 0.0;
  AttributionValues additionalParameters;

  friend bool operator==(const AdRevenueReport&, const AdRevenueReport&) = default;
};

struct AttributionEvent {
  std::string name;
  AttributionValues values;

  friend bool operator==(const AttributionEvent&, const AttributionEvent&) = default;
};

// The install-attribution SDK. Its own start-up belongs to the scene set-up, not to the game; no
// service is reachable from this build, so the stand-in records what the game sends.
class AttributionSdk {
 public:
  static AttributionSdk& Current();

  void SendEvent(const std::string& name, AttributionValues values);
  void LogAdRevenue(AdRevenueReport report);

  const std::vector<AttributionEvent>& events() const { return events_; }
  const std::vector<AdRevenueReport>& revenueReports() const { return revenueReports_; }

 private:
  friend class ScopedAttributionSdk;
  static AttributionSdk*& Installed();

  std::vector<AttributionEvent> events_;
  std::vector<AdRevenueReport> revenueReports_;
};

// A fresh SDK, current for the lifetime of the object (tests); then the previous one is back.
class ScopedAttributionSdk {
 public:
  ScopedAttributionSdk();
  ~ScopedAttributionSdk();
  ScopedAttributionSdk(const ScopedAttributionSdk&) = delete;
  ScopedAttributionSdk& operator=(const ScopedAttributionSdk&) = delete;

  AttributionSdk& operator*() { return sdk_; }
  AttributionSdk* operator->() { return &sdk_; }

 private:
  AttributionSdk sdk_;
  AttributionSdk* previous_;
};

}  // namespace platform

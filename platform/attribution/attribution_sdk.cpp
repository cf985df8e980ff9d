/*
 * Records attribution events and ad-revenue reports in memory, in call order. Current picks the
 * instance that ScopedAttributionSdk has installed, or one shared by the process when the pointer
 * is null.
 */
#include "platform/attribution/attribution_sdk.h"

namespace platform {

AttributionSdk*& AttributionSdk::Installed() {
  static AttributionSdk* installed = nullptr;
  return installed;
}

AttributionSdk& AttributionSdk::Current() {
  static AttributionSdk processSdk;
  AttributionSdk* installed = Installed();
  return installed ? *installed : processSdk;
}

void AttributionSdk::SendEvent(const std::string& name, AttributionValues values) {
  events_.push_back({name, std::move(values)});
}

void AttributionSdk::LogAdRevenue(AdRevenueReport report) { revenueReports_.push_back(std::move(report)); }

ScopedAttributionSdk::ScopedAttributionSdk() : previous_(AttributionSdk::Installed()) {
  AttributionSdk::Installed() = &sdk_;
}

// Nested scopes must end in reverse order, so that the outermost restores the first pointer.
ScopedAttributionSdk::~ScopedAttributionSdk() { AttributionSdk::Installed() = previous_; }

}  // namespace platform

/*
 * Maps the fields of one paid impression onto two outgoing reports. The analytics event goes
 * straight to its SDK, while the attribution report goes through the HandleAppsflyer object and is
 * dropped when that object is missing.
 */
#include "game/services/analytics_revenue_ads.h"

#include "game/services/handle_appsflyer.h"
#include "platform/analytics/analytics_sdk.h"

void AnalyticsRevenueAds::LogImpression(const RevalueInfor& impressionData) {
  // "ad_format" carries the placement, not the ad format.
  platform::AnalyticsSdk::Current().LogEvent("ad_impression", {{"ad_platform", impressionData.sdk},
                                                               {"ad_source", impressionData.network},
                                                               {"ad_unit_name", impressionData.id},
                                                               {"ad_format", impressionData.placement},
                                                               {"value", impressionData.revenue},
                                                               {"currency", impressionData.currency}});
}

void AnalyticsRevenueAds::SendRevToAdjust(const RevalueInfor& impressionData) {
  // Sent before the lookup, so the analytics event goes out even when the attribution wrapper is
  // missing.
  LogImpression(impressionData);
  const auto appsflyer = HandleAppsflyer::Instance();
  if (!appsflyer) return;  // the lookup has logged the missing wrapper
  // Network, revenue and currency are arguments of their own; the placement and the ad unit travel
  // as extra pairs, with the placement again under "ad_format".
  appsflyer->LogAdRevenue(impressionData.network, impressionData.revenue, impressionData.currency,
                          {{"ad_format", impressionData.placement}, {"ad_unit_name", impressionData.id}});
}

void AnalyticsRevenueAds::SendRevAOAToAdjust(const RevalueInfor& /*data*/) {}

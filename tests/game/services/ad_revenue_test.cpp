/*
 * Checks how one paid-impression callback from the mediation SDK fans out to analytics and
 * attribution, and how its value is scaled. The fixture routes the SDK events first; each test
 * then calls PayRevenue and reads what the two receiving SDKs recorded.
 */
#include <gtest/gtest.h>

#include "tests/game/services/services_fixture.h"

namespace services_test {
namespace {

using platform::AdFormat;
using platform::AnalyticsEvent;

class AdRevenueTest : public ServicesFixture {
 protected:
  // The MREC unit has to be set between creating the services and routing, so that the format is
  // configured when initialization runs.
  void SetUp() override {
    CreateServices();
    ads->mrecID = "mrec-unit";
    InitAndRoute();
  }

  // The parameters are compared as an ordered list, so their order here is part of the
  // expectation.
  static AnalyticsEvent Impression(const std::string& network, const std::string& unit, const std::string& placement,
                                   double value) {
    return {"ad_impression",
            {{"ad_platform", "AppLovin"},
             {"ad_source", network},
             {"ad_unit_name", unit},
             {"ad_format", placement},
             {"value", value},
             {"currency", "USD"}}};
  }
};

TEST_F(AdRevenueTest, PaidImpressionGoesTwiceToAnalyticsAndOnceToAttribution) {
  sdk->PayRevenue(AdFormat::Banner, {"banner-unit", "NetworkN", "PlacementP", 0.0015});

  const AnalyticsEvent impression = Impression("NetworkN", "banner-unit", "PlacementP", 0.0015);
  // Two equal events are expected for one payment; a single one fails the test just as a third
  // would.
  EXPECT_EQ(analyticsSdk->events(), (std::vector<AnalyticsEvent>{impression, impression}));
  EXPECT_EQ(attributionSdk->revenueReports(),
            (std::vector<platform::AdRevenueReport>{{"NetworkN",
                                                     platform::MediationNetwork::MediationSdk,
                                                     "USD",
                                                     0.0015,
                                                     {{"ad_format", "PlacementP"}, {"ad_unit_name", "banner-unit"}}}}));
}

// Only app-open values are divided by a million: 1,500,000 becomes 1.5, while 0.002 for an
// interstitial stays 0.002.
TEST_F(AdRevenueTest, AppOpenRevenueArrivesInMillionthsOtherFormatsAsTheyAre) {
  sdk->PayRevenue(AdFormat::AppOpen, {"aoa-unit", "NetworkN", "", 1'500'000.0});
  sdk->PayRevenue(AdFormat::Interstitial, {"inter-unit", "NetworkN", "", 0.002});
  sdk->PayRevenue(AdFormat::Rewarded, {"rewarded-unit", "NetworkN", "", 0.01});
  sdk->PayRevenue(AdFormat::Mrec, {"mrec-unit", "NetworkN", "", 0.003});

  std::vector<double> analyticsValues;
  for (const auto& event : analyticsSdk->EventsNamed("ad_impression")) {
    // Index 4 is "value" in the list built by Impression; std::get throws if it was not sent as a
    // double.
    analyticsValues.push_back(std::get<double>(event.parameters.at(4).value));
  }
  // Each amount appears twice because analytics gets two events per payment, whereas attribution
  // below gets one.
  EXPECT_EQ(analyticsValues, (std::vector<double>{1.5, 1.5, 0.002, 0.002, 0.01, 0.01, 0.003, 0.003}));
  std::vector<double> reported;
  for (const auto& report : attributionSdk->revenueReports()) reported.push_back(report.revenue);
  EXPECT_EQ(reported, (std::vector<double>{1.5, 0.002, 0.01, 0.003}));
}

}  // namespace
}  // namespace services_test

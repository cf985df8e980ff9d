/*
 * Checks the analytics wrapper from its delayed start-up to the events it sends. Start-up waits,
 * checks the dependencies, sets the remote defaults, fetches, and reads the fetched values back
 * into the static fields of FirebaseRemoteData. A test must therefore script the SDK's answers
 * before the wait runs out. The last tests stay inside that wait and compare sent events and log
 * text exactly.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "tests/game/services/services_fixture.h"

namespace services_test {
namespace {

using platform::AnalyticsParameter;
using platform::DependencyStatus;

class HandleFireBaseTest : public ServicesFixture {
 protected:
  // Start, the 0.75 s wait and every continuation of the start-up.
  void StartUp() {
    CreateServices();
    // One second covers the 0.75 s wait and leaves 0.25 s of frames for the steps that follow it.
    runtime.RunSeconds(1.0);
  }
};

TEST_F(HandleFireBaseTest, StartsTheSdkAfterThreeQuartersOfASecondAndFetchesWithNoCacheAge) {
  CreateServices();
  // The frame run by CreateServices plus 0.7 s is still short of 0.75 s, so no check has been
  // made. The further 0.3 s crosses the limit, and the count of exactly 1 also shows that the
  // check is not repeated.
  runtime.RunSeconds(0.7);
  EXPECT_EQ(analyticsSdk->dependencyChecks(), 0);
  runtime.RunSeconds(0.3);
  EXPECT_EQ(analyticsSdk->dependencyChecks(), 1);
  EXPECT_EQ(firebase->dependencyStatus, DependencyStatus::Available);
  EXPECT_TRUE(analyticsSdk->collectionEnabled());
  EXPECT_EQ(analyticsSdk->userProperties().at(platform::AnalyticsSdk::kUserPropertySignUpMethod), "Google");
  EXPECT_EQ(analyticsSdk->defaults(), (std::map<std::string, platform::RemoteDefault>{
                                          {"torvesk_inter_ad_capping_time", std::int64_t{30}},
                                          {"torvesk_open_ad_on_off", false},
                                          {"torvesk_open_ad_capping_time", std::int64_t{30}},
                                          {"torvesk_level_show_rate", std::int64_t{2}},
                                      }));
  EXPECT_EQ(analyticsSdk->fetchCacheExpirations(), std::vector<double>{0.0});
}

TEST_F(HandleFireBaseTest, UnresolvedDependenciesAreLoggedAndStopTheStartUpButEventsStillGo) {
  testing_support::LogCapture log;
  // Has to come before StartUp, which runs the dependency check.
  analyticsSdk->ScriptDependencyCheck(DependencyStatus::UnavailableMissing);
  StartUp();
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            std::vector<std::string>{"Could not resolve all Firebase dependencies: UnavailableMissing"});
  // No defaults and no fetch show that the start-up ended at the failed check, before either step.
  EXPECT_TRUE(analyticsSdk->defaults().empty());
  EXPECT_TRUE(analyticsSdk->fetchCacheExpirations().empty());

  firebase->LogAppOpen();
  // The exact list also shows that the start-up sent no event of its own.
  EXPECT_EQ(EventNames(), std::vector<std::string>{"open_app"});
}

// One server answer and the ad tuning expected after the read-back.
struct RemoteCase {
  // Becomes the test's name suffix, so it must be unique and use only characters that are valid in
  // a test name.
  const char* name;
  bool fetchSucceeds;
  // A key missing here reads as its remote default: 30, false and 30 for the three ad settings.
  std::map<std::string, std::string> server;
  int interAdsTime;
  bool useOpenAds;
  int openAdsTime;
};

class RemoteSettingsTest : public HandleFireBaseTest, public ::testing::WithParamInterface<RemoteCase> {};

TEST_P(RemoteSettingsTest, ReadBackSetsTheAdTuning) {
  const RemoteCase& remote = GetParam();
  // Start values that differ from every remote default, so a kept value shows.
  FirebaseRemoteData::SetInterAdsTime(31);
  // With 31 and 32 as start values, a result of 30 can only come from the read-back. The open-ad
  // flag is not set here; cases that never read it successfully expect the true it already held.
  FirebaseRemoteData::SetOpenAdsTime(32);
  analyticsSdk->ScriptFetch({remote.fetchSucceeds, remote.server});
  StartUp();
  EXPECT_EQ(FirebaseRemoteData::INTER_ADS_TIME(), remote.interAdsTime);
  EXPECT_EQ(FirebaseRemoteData::USE_OPEN_ADS(), remote.useOpenAds);
  EXPECT_EQ(FirebaseRemoteData::OPEN_ADS_TIME(), remote.openAdsTime);
  // Stays 5 in every case, whether the server sends 9 or the remote default of 2 applies.
  EXPECT_EQ(FirebaseRemoteData::LEVEL_SHOW_RATE(), 5);
}

// The read-back goes through the interstitial time, the open-ad flag and the open-ad time in that
// order, and a value that does not parse ends it. Earlier values stay written and later ones are
// not reached. In the numeric flag case 40 is stored, "1" is no flag, and so the open-ad time
// keeps 32 although the server sent 60. 2147483648 is one above the largest signed 32-bit value,
// so that case stops at the first key.
INSTANTIATE_TEST_SUITE_P(
    Server, RemoteSettingsTest,
    ::testing::Values(
        RemoteCase{"NoNetworkKeepsTheStaticValues", false, {}, 31, true, 32},
        RemoteCase{"ServerWithoutKeysGivesTheRemoteDefaults", true, {}, 30, false, 30},
        RemoteCase{"SpacesAroundANumberAreIgnored",
                   true,
                   {{"torvesk_inter_ad_capping_time", " 45 "}, {"torvesk_open_ad_on_off", "true"}},
                   45, true, 30},
        RemoteCase{"FractionStopsTheReadBackAtTheFirstKey",
                   true,
                   {{"torvesk_inter_ad_capping_time", "45.5"},
                    {"torvesk_open_ad_on_off", "false"},
                    {"torvesk_open_ad_capping_time", "60"}},
                   31, true, 32},
        RemoteCase{"UpperCaseFlagIsRead",
                   true,
                   {{"torvesk_open_ad_on_off", "TRUE"}, {"torvesk_open_ad_capping_time", "-20"}},
                   30, true, -20},
        RemoteCase{"NumericFlagStopsTheReadBackThere",
                   true,
                   {{"torvesk_inter_ad_capping_time", "40"},
                    {"torvesk_open_ad_on_off", "1"},
                    {"torvesk_open_ad_capping_time", "60"}},
                   40, true, 32},
        RemoteCase{"NumberBeyondThirtyTwoBitsStopsTheReadBack",
                   true,
                   {{"torvesk_inter_ad_capping_time", "2147483648"}, {"torvesk_open_ad_on_off", "true"}},
                   31, true, 32},
        RemoteCase{"LevelShowRateChangesNothing", true, {{"torvesk_level_show_rate", "9"}}, 30, false, 30}),
    [](const ::testing::TestParamInfo<RemoteCase>& info) { return std::string(info.param.name); });

TEST_F(HandleFireBaseTest, ParameterStringLogLinesByNumberOfPairs) {
  // Runs a single frame, so the start-up wait is still pending and the events go out before the
  // dependency check.
  CreateServices();
  testing_support::LogCapture log;
  firebase->LogEventWithString("ad_inter_load");
  firebase->LogEventWithParameterString("ad_inter_fail", "errormsg", "no fill");
  firebase->LogEventWithParameterString("ads_reward_fail", "placement", "Revive_Screen", "errormsg", "no fill");
  // One pair uses the paramKey and paramValue form; with two pairs, each is followed by " || ", so
  // the line ends in a separator and a space.
  EXPECT_EQ(log.Texts(engine::LogLevel::Info),
            (std::vector<std::string>{
                "FIREBASE EVENT : ad_inter_load",
                "FIREBASE EVENT : ad_inter_fail / paramKey:errormsg / paramValue:no fill",
                "FIREBASE EVENT : ads_reward_fail : placement : Revive_Screen || errormsg : no fill || ",
            }));
  EXPECT_EQ(analyticsSdk->events().back(),
            (platform::AnalyticsEvent{"ads_reward_fail", {{"placement", "Revive_Screen"}, {"errormsg", "no fill"}}}));
}

TEST_F(HandleFireBaseTest, TypedParametersOfTimeLimitAndLevelEvents) {
  CreateServices();
  testing_support::LogCapture log;
  firebase->LogInterTimeLimit(12.5);
  firebase->LogEventStart(3, 250, "arena");
  firebase->LogEventComplete(3, 61, "arena");
  // The time limit stays a number, 12.5, while level, gold and time played are sent as strings.
  EXPECT_EQ(analyticsSdk->events(),
            (std::vector<platform::AnalyticsEvent>{
                {"ad_inter_time_limit", {{"second", 12.5}}},
                {"level_start", {{"level", "3"}, {"current_gold", "250"}, {"play_type", "arena"}}},
                {"level_complete", {{"level", "3"}, {"timeplayed", "61"}, {"play_type", "arena"}}},
            }));
  // Two lines for three calls: the time limit event writes no info line.
  EXPECT_EQ(log.Texts(engine::LogLevel::Info),
            (std::vector<std::string>{
                "FIREBASE EVENT START level:3 / current_gold:250 / playType:arena",
                "FIREBASE EVENT Complete level:3 / timeplayed:61/ playType:arena",
            }));
}

}  // namespace
}  // namespace services_test

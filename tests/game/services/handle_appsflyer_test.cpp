/*
 * Sends five calls through the attribution wrapper and compares two exact results: the events the
 * SDK received and the info lines logged. They are checked separately because a call can log
 * without sending.
 */
#include <gtest/gtest.h>

#include "tests/game/services/services_fixture.h"

namespace services_test {
namespace {

using platform::AttributionEvent;

class HandleAppsflyerTest : public ServicesFixture {};

TEST_F(HandleAppsflyerTest, EventsKeepTheirKeyOrderAndLogLinesJoinWithoutSeparators) {
  CreateServices();
  testing_support::LogCapture log;
  appsflyer->LogEventTutorial("1", "intro", "");
  appsflyer->LogEventTutorial("1", "intro", "arena");
  appsflyer->LogEventLevelAchieved("arena", "4", "900");
  appsflyer->LogEventAchievementUnlock("sword_3", "4");
  appsflyer->LogEventWithName("af_complete_registration");

  // An empty game type leaves out the game_type parameter, so the first event has two parameters
  // and the second three. The achievement call adds no event, which gives four events for five
  // calls.
  EXPECT_EQ(attributionSdk->events(),
            (std::vector<AttributionEvent>{
                {"af_tutorial_completion", {{"af_success", "1"}, {"af_tutorial_id", "intro"}}},
                {"af_tutorial_completion", {{"af_success", "1"}, {"af_tutorial_id", "intro"}, {"game_type", "arena"}}},
                {"af_level_achieved_mini", {{"af_level", "4"}, {"af_score", "900"}, {"af_game_type", "arena"}}},
                {"af_complete_registration", {}},
            }));
  // All five calls log. The first line still ends in "gameType:" although its event has no such
  // parameter.
  EXPECT_EQ(log.Texts(engine::LogLevel::Info),
            (std::vector<std::string>{
                "Appsflyer EVENT LogEventTutorial: af_success1 / af_tutorial_id:intro / gameType:",
                "Appsflyer EVENT LogEventTutorial: af_success1 / af_tutorial_id:intro / gameType:arena",
                "Appsflyer EVENT LogEventLevelAchieved: af_game_typearena / af_level:4 / af_score:900",
                "Appsflyer EVENT LogEventAchievementUnlock: content_id:sword_3 / af_level:4",
                "Appsflyer EVENT af_complete_registration",
            }));
}

}  // namespace
}  // namespace services_test

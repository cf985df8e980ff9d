/*
 * Starts a LogManager with showLog set and then unset, and checks that both turn console output
 * off in the first frame while captured messages still arrive.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/core/log_manager.h"
#include "tests/support/log_capture.h"

namespace {

TEST(LogManagerTest, SwitchesTheConsoleOffAtStartWhateverShowLogSaysWhileCaptureGoesOn) {
  for (bool showLog : {true, false}) {
    SCOPED_TRACE(showLog ? "showLog set" : "showLog not set");
    engine::Runtime runtime;
    engine::Log::SetEnabled(true);
    auto manager = engine::GameObject::Create("LogManager")->AddComponent<Utils::LogManager>();
    manager->showLog = showLog;
    EXPECT_TRUE(engine::Log::Enabled());
    runtime.Step();
    EXPECT_FALSE(engine::Log::Enabled());

    testing_support::LogCapture log;
    engine::Log::Warning("still captured");
    EXPECT_TRUE(log.Contains("still captured"));
    // The switch is global and outlives the runtime, so it is turned on again for later tests.
    engine::Log::SetEnabled(true);
  }
}

}  // namespace

#include <gtest/gtest.h>

#include "game/scenes/process_state.h"
#include "platform/vibrator/java_bridge.h"

namespace {

// Before every test of the game, the game's process-wide state as a new process has it and an
// empty record of native calls, so no test starts with what an earlier one left behind, however
// that one ended.
class ProcessStateReset : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    Scenes::ResetProcessState();
    platform::JavaBridge::ClearCalls();
  }
};

[[maybe_unused]] const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
  return true;
}();

}  // namespace

/*
 * Checks repeating timers by stepping a runtime through a known number of frames and comparing the
 * frame numbers at which ticks arrived. The tests use either the scheduler's own AddInterval and
 * CancelInterval or the IntervalTimer wrapper, which ends its timer on Dispose, on a second Start
 * and on destruction.
 */
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/interval_timer.h"
#include "engine/core/runtime.h"
#include "tests/support/log_capture.h"

namespace {

using ::testing::ElementsAre;

// Quarter-second frames: a one-second period is exactly four frames.
class IntervalTimerTest : public ::testing::Test {
 protected:
  engine::Runtime runtime{{.frameDeltaTime = 0.25, .fixedDeltaTime = 0.25}};
  std::vector<std::int64_t> tickFrames;

  void RecordTick() { tickFrames.push_back(runtime.time().frameCount); }
};

// The interval is added after frame 2, so its first tick falls on frame 2 + 4 = 6 and not on a
// multiple of four. The count passed to the callback starts at 0.
TEST_F(IntervalTimerTest, FirstTickComesOnePeriodAfterStartThenEveryPeriod) {
  runtime.RunFrames(2);
  std::vector<std::int64_t> counts;
  runtime.scheduler().AddInterval(1.0, [&](std::int64_t count) {
    counts.push_back(count);
    RecordTick();
  });
  runtime.RunFrames(12);
  EXPECT_THAT(tickFrames, ElementsAre(6, 10, 14));
  EXPECT_THAT(counts, ElementsAre(0, 1, 2));
}

TEST_F(IntervalTimerTest, RunsOnUnscaledTime) {
  runtime.time().timeScale = 0.0;
  runtime.scheduler().AddInterval(1.0, [&](std::int64_t) { RecordTick(); });
  runtime.RunFrames(8);
  EXPECT_THAT(tickFrames, ElementsAre(4, 8));
}

TEST_F(IntervalTimerTest, TickCanCancelItsOwnInterval) {
  // The callback must capture id by reference: AddInterval returns it after the lambda is built,
  // and the first tick comes four frames later, when id is set.
  int id = 0;
  id = runtime.scheduler().AddInterval(1.0, [&](std::int64_t) {
    RecordTick();
    runtime.scheduler().CancelInterval(id);
  });
  runtime.RunFrames(12);
  EXPECT_THAT(tickFrames, ElementsAre(4));
}

TEST_F(IntervalTimerTest, ZeroPeriodNeverTicks) {
  runtime.scheduler().AddInterval(0.0, [&](std::int64_t) { RecordTick(); });
  runtime.RunFrames(4);
  EXPECT_TRUE(tickFrames.empty());
}

TEST_F(IntervalTimerTest, ThrowingTickIsLoggedAndTheIntervalGoesOn) {
  testing_support::LogCapture log;
  runtime.scheduler().AddInterval(1.0, [&](std::int64_t) {
    RecordTick();
    throw std::runtime_error("no network");
  });
  runtime.RunFrames(8);
  EXPECT_THAT(tickFrames, ElementsAre(4, 8));
  EXPECT_EQ(log.Count("no network"), 2);
}

TEST_F(IntervalTimerTest, WrapperStopsTickingWhenDisposedFromItsTick) {
  engine::IntervalTimer timer;
  timer.Start(1.0, [&] {
    RecordTick();
    if (tickFrames.size() == 2) timer.Dispose();
  });
  runtime.RunFrames(16);
  EXPECT_THAT(tickFrames, ElementsAre(4, 8));
  EXPECT_FALSE(timer.running());
}

// 'a' was due at frame 4; 'b', started after frame 2, is due at frame 6. The run ends at frame 8,
// so a lone 'b' shows that the second Start dropped the first timer.
TEST_F(IntervalTimerTest, WrapperRestartReplacesTheRunningTimer) {
  std::vector<char> ticks;
  engine::IntervalTimer timer;
  timer.Start(1.0, [&] { ticks.push_back('a'); });
  runtime.RunFrames(2);
  timer.Start(1.0, [&] { ticks.push_back('b'); });
  runtime.RunFrames(6);
  EXPECT_THAT(ticks, ElementsAre('b'));
}

TEST_F(IntervalTimerTest, WrapperCancelsWhenItGoesOutOfScope) {
  {
    engine::IntervalTimer timer;
    timer.Start(1.0, [&] { RecordTick(); });
  }
  runtime.RunFrames(8);
  EXPECT_TRUE(tickFrames.empty());
}

}  // namespace

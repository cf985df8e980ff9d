/*
 * Pins down on which frame a tween steps, ends and calls back, and which value it writes there.
 * Most cases advance the fixture's runtime by exact 1/64 s frames and compare values or recorded
 * frame numbers. Tweens created inside an Update are stepped in that same frame, while those
 * created between RunFrames calls wait for the next one. Delay, time scale and integer rounding
 * are checked on the same clock.
 */
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"
#include "tests/engine/tween/tween_fixture.h"

namespace {

using tween_test::TweenTest;
using ::testing::ElementsAre;
using ::testing::Pair;

TEST_F(TweenTest, DefaultEaseIsAtThreeQuartersHalfway) {
  engine::TweenTo(Get(), Set(), 10.0f, 1.0);
  runtime.RunFrames(32);
  // 32 of 64 frames is half the duration; a linear ease would give 5.
  EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(TweenTest, EndsExactlyOnTheEndValueAndCompletesOnce) {
  value = 0.1f;
  int completions = 0;
  engine::TweenTo(Get(), Set(), 0.7f, 1.0).OnComplete([&] { ++completions; });
  runtime.RunFrames(63);
  EXPECT_LT(value, 0.7f);
  EXPECT_EQ(completions, 0);
  runtime.RunFrames(1);
  // Compared with EXPECT_EQ, not with a tolerance: the last step has to give the end value itself,
  // not an interpolation that rounds close to it.
  EXPECT_EQ(value, 0.7f);
  EXPECT_EQ(completions, 1);
  runtime.RunFrames(10);
  EXPECT_EQ(completions, 1);
}

// Under a frame step that is not exact in binary, a tween still ends on the frame on which a
// wait of the same length, started at the same moment, ends.
TEST(TweenClock, EndsOnTheFrameOfAnEqualWait) {
  for (double seconds : {0.3, 0.6, 1.0, 1.5, 3.0}) {
    engine::Runtime runtime{{.frameDeltaTime = 1.0 / 60.0}};
    // Starts both at a time that is already a rounded sum of 1/60 s steps, so tween and wait must
    // treat the same inexact clock alike.
    runtime.RunFrames(7);
    std::int64_t tweenEnd = 0;
    std::int64_t waitEnd = 0;
    engine::TweenFloat(0.0f, 1.0f, seconds, [](float) {}).OnComplete([&] {
      tweenEnd = runtime.time().frameCount;
    });
    runtime.scheduler().Add(engine::WaitSpec(engine::WaitKind::Seconds, seconds),
                            [&] { waitEnd = runtime.time().frameCount; });
    runtime.RunFrames(200);
    EXPECT_EQ(tweenEnd, waitEnd) << seconds << " s";
    // Adding 0.5 before the cast rounds to the nearest frame: 0.3 s is 18 frames, so the end falls
    // on frame 25.
    EXPECT_EQ(tweenEnd, 7 + static_cast<std::int64_t>(seconds * 60.0 + 0.5)) << seconds << " s";
  }
}

TEST_F(TweenTest, FirstStepComesInTheCreatingFrameAtNoElapsedTime) {
  std::vector<std::pair<std::int64_t, float>> steps;
  InNextUpdate([&] {
    engine::TweenFloat(3.0f, 7.0f, 1.0, [&](float v) { steps.emplace_back(frame(), v); })
        .SetEase(engine::Ease::Linear);
  });
  runtime.RunFrames(2);
  // The step in the creating frame has no elapsed time and writes 3; one frame later it is 3 +
  // 4/64 = 3.0625.
  EXPECT_THAT(steps, ElementsAre(Pair(1, 3.0f), Pair(2, 3.0625f)));
}

TEST_F(TweenTest, CreatedAfterTheTweenStageFirstStepsInTheNextFrame) {
  runtime.RunFrames(3);
  std::vector<std::pair<std::int64_t, float>> steps;
  engine::TweenFloat(3.0f, 7.0f, 1.0, [&](float v) { steps.emplace_back(frame(), v); })
      .SetEase(engine::Ease::Linear);
  runtime.RunFrames(1);
  // Created between frames 3 and 4, so its first step already counts one full frame and the start
  // value 3 is never written.
  EXPECT_THAT(steps, ElementsAre(Pair(4, 3.0625f)));
}

TEST_F(TweenTest, ZeroDurationAppliesAtTheTweenStageOfTheCreatingFrame) {
  std::vector<std::pair<std::int64_t, char>> events;
  InNextUpdate([&] {
    engine::TweenTo(Get(), Set(), 5.0f, 0.0)
        .OnUpdate([&] { events.emplace_back(frame(), 'u'); })
        .OnComplete([&] { events.emplace_back(frame(), 'c'); });
    EXPECT_EQ(value, 0.0f);  // not in the call: callbacks chained after it still apply
  });
  runtime.RunFrames(1);
  EXPECT_EQ(value, 5.0f);
  // Update comes before completion, both within the creating frame.
  EXPECT_THAT(events, ElementsAre(Pair(1, 'u'), Pair(1, 'c')));
}

TEST_F(TweenTest, ZeroDurationCreatedBetweenFramesAppliesInTheNextFrame) {
  engine::Tween tween = engine::TweenTo(Get(), Set(), 5.0f, 0.0);
  EXPECT_EQ(value, 0.0f);
  EXPECT_TRUE(tween.IsActive());
  runtime.RunFrames(1);
  EXPECT_EQ(value, 5.0f);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
  float unscaledValue = 0.0f;
  int scaledUpdates = 0;
  engine::TweenTo(Get(), Set(), 1.0f, 1.0).SetEase(engine::Ease::Linear).OnUpdate([&] { ++scaledUpdates; });
  engine::TweenFloat(0.0f, 1.0f, 1.0, [&](float v) { unscaledValue = v; })
      .SetEase(engine::Ease::Linear)
      .SetUnscaled();
  runtime.RunFrames(16);
  runtime.time().timeScale = 0.0;
  const int updatesBeforeFreeze = scaledUpdates;
  runtime.RunFrames(16);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_EQ(scaledUpdates, updatesBeforeFreeze);  // a frozen tween writes nothing
  EXPECT_FLOAT_EQ(unscaledValue, 0.5f);
  runtime.time().timeScale = 2.0;
  runtime.RunFrames(8);
  // 16 frames at normal speed give 0.25, the frozen 16 add nothing, and 8 frames at double speed
  // add 16/64 = 0.25.
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
  value = 1.0f;
  std::int64_t completedAt = 0;
  engine::TweenTo(Get(), Set(), 3.0f, 1.0)
      .SetEase(engine::Ease::Linear)
      .SetDelay(0.5)
      .OnComplete([&] { completedAt = frame(); });
  runtime.RunFrames(16);
  value = 2.0f;  // moved during the delay: the tween starts from here
  runtime.RunFrames(16 + 32);
  // The delay ends after 32 frames, and the next 32 are half the duration: 2 + 0.5 * (3 - 2) =
  // 2.5. A start value read at creation would give 2 instead.
  EXPECT_FLOAT_EQ(value, 2.5f);
  runtime.RunFrames(40);
  // 32 frames of delay plus 64 of tween.
  EXPECT_EQ(completedAt, 96);
}

TEST_F(TweenTest, IntValuesRoundHalfToEven) {
  // Keyed by frame number, so a check can name the frame and needs no index arithmetic.
  std::map<std::int64_t, int> byFrame;
  engine::TweenInt(0, 10, 1.0, [&](int v) { byFrame[frame()] = v; }).SetEase(engine::Ease::Linear);
  runtime.RunFrames(64);
  EXPECT_EQ(byFrame[8], 1);    // 1.25
  EXPECT_EQ(byFrame[16], 2);   // 2.5
  EXPECT_EQ(byFrame[24], 4);   // 3.75
  EXPECT_EQ(byFrame[48], 8);   // 7.5
  EXPECT_EQ(byFrame[64], 10);
}

TEST_F(TweenTest, IntPropertyStartsFromItsGetter) {
  int clock = 60;
  std::vector<int> shown;
  engine::TweenToInt([&] { return clock; }, [&](int v) { clock = v; }, 0, 60.0)
      .SetEase(engine::Ease::Linear)
      .OnUpdate([&] { shown.push_back(clock); });
  runtime.RunSeconds(1.0);
  // 60 - 0.5 is a half: it goes to 60, the even neighbour; just past it the clock shows 59.
  EXPECT_EQ(shown[31], 60);
  // Index 32 is the 33rd step: 60 - 33/64 is about 59.48, which rounds to 59.
  EXPECT_EQ(shown[32], 59);
  EXPECT_EQ(shown[63], 59);
}

}  // namespace

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "tests/engine/tween/tween_fixture.h"

namespace {

using tween_test::TweenTest;

class TweenControlTest : public TweenTest {
 protected:
  int updates = 0;
  int completions = 0;

  // A linear tween of `value` from 0 to 1 over one second, counting its callbacks.
  engine::Tween StartCounted() {
    return engine::TweenTo(Get(), Set(), 1.0f, 1.0)
        .SetEase(engine::Ease::Linear)
        .OnUpdate([this] { ++updates; })
        .OnComplete([this] { ++completions; });
  }
};

TEST_F(TweenControlTest, KillStopsInPlaceWithoutCompletion) {
  engine::Tween tween = StartCounted();
  runtime.RunFrames(16);
  tween.Kill();
  const int updatesAtKill = updates;
  runtime.RunFrames(64);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_EQ(updates, updatesAtKill);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenControlTest, KillWithCompleteJumpsToTheEndInTheCall) {
  engine::Tween tween = StartCounted();
  runtime.RunFrames(16);
  tween.Kill(true);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(updates, 17);
  EXPECT_EQ(completions, 1);
  runtime.RunFrames(64);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenControlTest, PausedClockStandsStill) {
  engine::Tween tween = StartCounted();
  runtime.RunFrames(16);
  tween.Pause();
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  runtime.RunFrames(32);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_EQ(updates, 16);
  tween.Resume();
  EXPECT_TRUE(tween.IsPlaying());
  runtime.RunFrames(47);
  EXPECT_EQ(completions, 0);
  runtime.RunFrames(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenControlTest, HandlesShareOneTweenAndStaySafeAfterItEnds) {
  engine::Tween tween = StartCounted();
  engine::Tween copy = tween;
  copy.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  copy.Resume();
  runtime.RunFrames(64);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(copy.IsPlaying());

  bool lateCallback = false;
  tween.OnComplete([&] { lateCallback = true; }).SetDelay(1.0).SetEase(engine::Ease::OutQuad);
  tween.Resume();
  tween.Kill(true);
  tween.Kill();
  runtime.RunFrames(8);
  EXPECT_FALSE(lateCallback);
  EXPECT_EQ(completions, 1);

  engine::Tween none;
  none.Kill(true);
  none.Pause();
  EXPECT_FALSE(none.IsActive());
  EXPECT_FALSE(none.IsPlaying());
}

// Also from the last step's update, which comes before the completion.
TEST_F(TweenControlTest, KillFromItsOwnUpdate) {
  for (int killAt : {4, 64}) {
    updates = 0;
    completions = 0;
    engine::Tween tween = StartCounted();
    tween.OnUpdate([&] {
      if (++updates == killAt) tween.Kill();
    });
    runtime.RunFrames(80);
    EXPECT_EQ(updates, killAt);
    EXPECT_EQ(completions, 0) << "killed at step " << killAt;
  }
}

TEST_F(TweenControlTest, KillWithCompleteFromItsOwnUpdateCompletesOnce) {
  engine::Tween tween = StartCounted();
  tween.OnUpdate([&] {
    ++updates;
    tween.Kill(true);
  });
  runtime.RunFrames(80);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(updates, 2);  // its own step, then the completing one
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenControlTest, EndedTweenLetsGoOfItsCallbacks) {
  auto held = std::make_shared<int>(0);
  engine::Tween tween = StartCounted();
  // The callback holds its own handle: released at the end, the cycle is broken.
  tween.OnComplete([held, tween] {});
  EXPECT_EQ(held.use_count(), 2);
  runtime.RunFrames(64);
  EXPECT_EQ(held.use_count(), 1);
}

// A tween started by a callback takes its first step in the next frame: a chain of zero-length
// tweens advances one link per frame instead of spinning inside one tween stage.
TEST_F(TweenControlTest, TweenStartedFromACallbackFirstStepsInTheNextFrame) {
  std::vector<std::int64_t> completedAt;
  std::function<void()> startLink = [&] {
    engine::TweenTo(Get(), Set(), 1.0f, 0.0).OnComplete([&] {
      completedAt.push_back(frame());
      startLink();
    });
  };
  startLink();
  runtime.RunFrames(3);
  EXPECT_EQ(completedAt, (std::vector<std::int64_t>{1, 2, 3}));
}

}  // namespace

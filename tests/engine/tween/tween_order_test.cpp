#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "tests/engine/tween/tween_fixture.h"

namespace {

using tween_test::TweenTest;

TEST_F(TweenTest, OnOnePropertyTheLastCreatedWinsWhileItRuns) {
  engine::TweenFloat(0.0f, 10.0f, 1.0, Set()).SetEase(engine::Ease::Linear);
  engine::TweenFloat(0.0f, -10.0f, 0.5, Set()).SetEase(engine::Ease::Linear);
  runtime.RunFrames(16);
  EXPECT_FLOAT_EQ(value, -5.0f);
  runtime.RunFrames(16);
  EXPECT_FLOAT_EQ(value, -10.0f);
  runtime.RunFrames(16);
  EXPECT_FLOAT_EQ(value, 7.5f);  // the first writes alone again, on its own course
}

// A later tween created in the same frame starts from what an earlier one wrote in that stage:
// a snap to 0 in 0 s followed by a grow to 1 grows from 0.
TEST_F(TweenTest, LaterTweenStartsFromWhatTheEarlierWroteInTheSameStage) {
  value = 1.0f;
  InNextUpdate([&] {
    engine::TweenTo(Get(), Set(), 0.0f, 0.0);
    engine::TweenTo(Get(), Set(), 1.0f, 1.0).SetEase(engine::Ease::Linear);
  });
  runtime.RunFrames(1);
  EXPECT_EQ(value, 0.0f);
  runtime.RunFrames(32);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

}  // namespace

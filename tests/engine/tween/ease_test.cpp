/*
 * Checks the default ease and the values that Evaluate gives for Linear and OutQuad.
 */
#include <gtest/gtest.h>

#include "engine/tween/ease.h"

namespace {

TEST(Ease, DefaultIsOutQuad) { EXPECT_EQ(engine::kDefaultEase, engine::Ease::OutQuad); }

TEST(Ease, ValuesAtKeyPoints) {
  struct Case {
    engine::Ease ease;
    double progress;
    double expected;
  };
  // OutQuad is 1 - (1 - p) squared: at 0.25 that is 1 - 0.5625 = 0.4375. Both curves must hit 0
  // and 1 exactly at the ends.
  const Case cases[] = {
      {engine::Ease::Linear, 0.0, 0.0},     {engine::Ease::Linear, 0.5, 0.5},
      {engine::Ease::Linear, 1.0, 1.0},     {engine::Ease::OutQuad, 0.0, 0.0},
      {engine::Ease::OutQuad, 0.25, 0.4375}, {engine::Ease::OutQuad, 0.5, 0.75},
      {engine::Ease::OutQuad, 1.0, 1.0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(engine::Evaluate(c.ease, c.progress), c.expected)
        << "ease " << static_cast<int>(c.ease) << " at " << c.progress;
  }
}

}  // namespace

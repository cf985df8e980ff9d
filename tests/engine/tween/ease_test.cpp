#include <gtest/gtest.h>

#include "engine/tween/ease.h"
#include "engine/tween/rounding.h"

namespace {

TEST(Ease, DefaultIsOutQuad) { EXPECT_EQ(engine::kDefaultEase, engine::Ease::OutQuad); }

TEST(Ease, ValuesAtKeyPoints) {
  struct Case {
    engine::Ease ease;
    double progress;
    double expected;
  };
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

TEST(RoundHalfToEven, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, double> cases[] = {
      {0.5, 0.0},   {1.5, 2.0},   {2.5, 2.0},     {3.5, 4.0},     {59.5, 60.0},
      {-0.5, 0.0},  {-1.5, -2.0}, {-2.5, -2.0},   {2.4999, 2.0},  {2.5001, 3.0},
      {-2.5001, -3.0}, {7.0, 7.0}, {0.49999999999999994, 0.0},
  };
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(engine::RoundHalfToEven(input), expected) << input;
  }
}

}  // namespace

/*
 * Checks the two integer helpers for amounts at the edges of the int range, through tables of
 * inputs. Each case compares the result and also whether exactly one warning, or none, was logged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/data/amounts.h"
#include "tests/support/log_capture.h"

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

TEST(Amounts, SumsThatDoNotFitAnIntSaturateWithAWarning) {
  struct Case {
    int amount;
    int change;
    int expected;
    bool warned;
  };
  // kIntMax - 10 plus 10 lands exactly on the limit and is no overflow; adding 11 is one too many,
  // so it saturates and warns.
  const Case cases[] = {
      {100, 25, 125, false},
      {100, -25, 75, false},
      {kIntMax - 10, 10, kIntMax, false},
      {kIntMax - 10, 11, kIntMax, true},
      {kIntMax, kIntMax, kIntMax, true},
      {kIntMin + 5, -6, kIntMin, true},
      {-100, kIntMax, kIntMax - 100, false},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps the warnings of earlier cases out of the count.
    testing_support::LogCapture log;
    EXPECT_EQ(Data::AddAmount(c.amount, c.change), c.expected) << c.amount << " + " << c.change;
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), c.warned ? 1u : 0u) << c.amount << " + " << c.change;
  }
}

TEST(Amounts, ScaledRewardsTruncateInFloatAndSaturate) {
  struct Case {
    int amount;
    float factor;
    int expected;
    bool warned;
  };
  // Truncation goes toward zero: -3 x 2.5 = -7.5 becomes -7, not -8. Zero times infinity is NaN,
  // which yields 0 with a warning.
  const Case cases[] = {
      {100, 1.5f, 150, false},
      {10, 0.7f, 7, false},  // 7 in float arithmetic, 6.99... in double
      {99, 0.5f, 49, false},
      {-3, 2.5f, -7, false},
      {1000, 1e9f, kIntMax, true},
      {1000, -1e9f, kIntMin, true},
      {1000, std::numeric_limits<float>::infinity(), kIntMax, true},
      {1000, std::nanf(""), 0, true},
      {0, -std::numeric_limits<float>::infinity(), 0, true},
  };
  for (const Case& c : cases) {
    testing_support::LogCapture log;
    EXPECT_EQ(Data::ScaleAmount(c.amount, c.factor), c.expected) << c.amount << " x " << c.factor;
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), c.warned ? 1u : 0u) << c.amount << " x " << c.factor;
  }
}

}  // namespace

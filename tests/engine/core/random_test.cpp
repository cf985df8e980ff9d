/*
 * Pins down the contract of the two random sources: seeded sequences repeat, bounds are kept, and
 * scripted results replace draws until they run out. A common method is to run two generators from
 * one seed and compare their next draw, which reveals whether an earlier call used up a number.
 * ScopedRandom puts a generator behind the static Random calls for the length of a block, and
 * SystemRandom takes its default seed from that generator.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/system_random.h"

namespace {

using engine::RandomGenerator;
using engine::SystemRandom;

// The highest raw draw, scripted together with 0 to force a float range to its two ends.
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

TEST(RandomGenerator, SameSeedGivesSameSequenceAndInitStateRestartsIt) {
  RandomGenerator a(42), b(42), other(43);
  std::vector<float> first;
  for (int i = 0; i < 50; ++i) {
    const int fromA = a.Range(0, 1000);
    EXPECT_EQ(fromA, b.Range(0, 1000));
    first.push_back(a.value());
    EXPECT_EQ(first.back(), b.value());
  }
  int same = 0;
  a.InitState(42);
  for (int i = 0; i < 50; ++i) {
    // The int draw from a must stay even though its result is known: without it the value() below
    // would no longer line up with the first pass.
    same += a.Range(0, 1000) == other.Range(0, 1000);
    EXPECT_EQ(a.value(), first[static_cast<std::size_t>(i)]);
    // Discarded, to keep the other generator at the same position in its sequence as a.
    other.value();
  }
  // A chance match has odds of about 1 in 1000 per pair, so 50 pairs should give hardly any.
  EXPECT_LT(same, 5);
}

TEST(RandomGenerator, IntRangeIncludesFirstBoundAndExcludesSecond) {
  struct Case {
    int a, b, low, high;  // every result lies in [low, high]
  };
  const Case cases[] = {
      {0, 1, 0, 0},   {-3, 3, -3, 2},  {3, -3, -2, 3},  // reversed: (b, a]
      {10, 14, 10, 13}, {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
  };
  for (const Case& c : cases) {
    RandomGenerator random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int value = random.Range(c.a, c.b);
      ASSERT_GE(value, c.low) << c.a << ".." << c.b;
      ASSERT_LE(value, c.high) << c.a << ".." << c.b;
      seen.insert(value);
    }
    // Full coverage is asked of narrow ranges alone: -3 to 2 is six values, easily met in 2000
    // draws. The subtraction is widened first because the INT_MIN case would overflow an int.
    if (static_cast<long long>(c.high) - c.low < 10) {
      EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.high - c.low + 1)) << c.a << ".." << c.b;
    }
  }
}

TEST(RandomGenerator, EqualBoundsReturnTheBoundAndDrawNothing) {
  RandomGenerator drawn(5), reference(5);
  EXPECT_EQ(drawn.Range(5, 5), 5);
  EXPECT_EQ(drawn.Range(2.5f, 2.5f), 2.5f);
  // Had either call above used a draw, this generator would be ahead of the reference and the two
  // results would differ.
  EXPECT_EQ(drawn.Range(0, 100), reference.Range(0, 100));
}

TEST(RandomGenerator, IntRangeIsEvenlySpread) {
  RandomGenerator random(11);
  int counts[3] = {};
  for (int i = 0; i < 30000; ++i) ++counts[random.Range(0, 3)];
  // A fair spread gives 30000 / 3 = 10000 each with a standard deviation near 82, so 300 is loose
  // enough for chance and tight enough to show a bias.
  for (int count : counts) EXPECT_NEAR(count, 10000, 300);
}

TEST(RandomGenerator, FloatRangeReachesBothEnds) {
  RandomGenerator random;
  // Each call below takes one entry, so the six entries serve three pairs of low end and high end.
  random.ScriptBits({0, kAllOnes, 0, kAllOnes, 0, kAllOnes});
  EXPECT_EQ(random.Range(0.1f, 0.7f), 0.1f);
  EXPECT_EQ(random.Range(0.1f, 0.7f), 0.7f);
  // Reversed bounds, where a + (b - a) * 1 would stop short of b.
  EXPECT_EQ(random.Range(0.7f, 0.1f), 0.7f);
  EXPECT_EQ(random.Range(0.7f, 0.1f), 0.1f);
  EXPECT_EQ(random.value(), 0.0f);
  EXPECT_EQ(random.value(), 1.0f);
}

TEST(RandomGenerator, FloatDrawsStayInsideTheirRange) {
  RandomGenerator random(3);
  for (int i = 0; i < 10000; ++i) {
    const float value = random.Range(-2.0f, 5.0f);
    ASSERT_GE(value, -2.0f);
    ASSERT_LE(value, 5.0f);
    const float unit = random.value();
    ASSERT_GE(unit, 0.0f);
    ASSERT_LE(unit, 1.0f);
  }
}

TEST(RandomGenerator, InsideUnitCircleCoversTheDiscEvenly) {
  RandomGenerator random(9);
  double sumSquaredRadius = 0.0;
  int quadrants[4] = {};
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    const glm::vec2 p = random.insideUnitCircle();
    const double r2 = static_cast<double>(p.x) * p.x + static_cast<double>(p.y) * p.y;
    ASSERT_LE(r2, 1.0 + 1e-6);
    sumSquaredRadius += r2;
    // The two signs form an index from 0 to 3: a point at (-0.3, 0.4) counts in 1, and one with
    // both negative in 3.
    ++quadrants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0)];
  }
  // Even over the area, the mean squared radius is 1/2 (points bunched at the centre give less).
  EXPECT_NEAR(sumSquaredRadius / n, 0.5, 0.01);
  // A quarter of the points is 5000, with 500 allowed either way.
  for (int count : quadrants) EXPECT_NEAR(count, n / 4, n / 40);
}

TEST(RandomGenerator, ScriptedResultsComeFirstThenTheSequenceResumes) {
  RandomGenerator scripted(21), reference(21);
  scripted.ScriptInts({3, 0});
  scripted.ScriptFloats({0.25f, 100.0f});
  scripted.ScriptPoints({{0.5f, -0.5f}});
  EXPECT_EQ(scripted.Range(0, 5), 3);
  EXPECT_EQ(scripted.value(), 0.25f);
  EXPECT_EQ(scripted.Range(0.0f, 100.0f), 100.0f);
  EXPECT_EQ(scripted.insideUnitCircle(), glm::vec2(0.5f, -0.5f));
  // The second scripted int was still waiting behind the float and point results, so each kind
  // keeps its own order.
  EXPECT_EQ(scripted.Range(0, 5), 0);
  EXPECT_EQ(scripted.scriptedRemaining(), 0u);
  // This is the first real draw of both generators: scripted results do not advance the seeded
  // sequence.
  EXPECT_EQ(scripted.Range(0, 1000), reference.Range(0, 1000));
}

TEST(RandomGenerator, ScriptedValueOutsideTheRangeThrows) {
  RandomGenerator random;
  // 5 is the excluded upper bound of the range asked for below, so a script cannot return what a
  // real draw never could.
  random.ScriptInts({5});
  EXPECT_THROW(random.Range(0, 5), std::out_of_range);
  random.ScriptFloats({1.5f});
  EXPECT_THROW(random.value(), std::out_of_range);
  // This point has a squared length of 2 and so lies outside the unit circle.
  random.ScriptPoints({{1.0f, 1.0f}});
  EXPECT_THROW(random.insideUnitCircle(), std::out_of_range);
}

TEST(Random, FacadeDrawsFromTheScopedGeneratorThenFromThePreviousOne) {
  RandomGenerator reference(77);
  // The wide range makes an accidental match between differently seeded generators very unlikely.
  const int expected = reference.Range(0, 1 << 30);
  {
    engine::ScopedRandom outer(1);
    {
      engine::ScopedRandom inner(77);
      EXPECT_EQ(&engine::Random::Current(), &inner.generator());
      EXPECT_EQ(engine::Random::Range(0, 1 << 30), expected);
      inner.generator().ScriptInts({4});
      EXPECT_EQ(engine::Random::Range(0, 10), 4);
    }
    EXPECT_EQ(&engine::Random::Current(), &outer.generator());
    // Reseeding through the static call acts on the outer generator, which then repeats the
    // sequence of seed 77.
    engine::Random::InitState(77);
    EXPECT_EQ(engine::Random::Range(0, 1 << 30), expected);
  }
}

TEST(SystemRandom, NextStaysInItsRanges) {
  SystemRandom random(5);
  std::set<int> belowFour;
  for (int i = 0; i < 2000; ++i) {
    const int any = random.Next();
    ASSERT_GE(any, 0);
    ASSERT_LT(any, INT_MAX);
    const int ranged = random.Next(-2, 3);
    ASSERT_GE(ranged, -2);
    ASSERT_LT(ranged, 3);
    belowFour.insert(random.Next(4));
  }
  EXPECT_EQ(belowFour, (std::set<int>{0, 1, 2, 3}));
}

TEST(SystemRandom, EqualBoundsDrawNothingAndBadBoundsThrow) {
  SystemRandom drawn(8), reference(8);
  EXPECT_EQ(drawn.Next(5, 5), 5);
  // A bound of 0 gives 0 without a draw, though the result is not below the bound.
  EXPECT_EQ(drawn.Next(0), 0);
  EXPECT_EQ(drawn.Next(), reference.Next());
  EXPECT_THROW(drawn.Next(3, 2), std::invalid_argument);
  EXPECT_THROW(drawn.Next(-1), std::invalid_argument);
}

TEST(SystemRandom, SameSeedSameSequence) {
  SystemRandom a(99), b(99);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Next(), b.Next());
}

TEST(SystemRandom, DefaultSeedComesFromTheEngineGenerator) {
  std::vector<int> first;
  {
    engine::ScopedRandom scope(12);
    // Declaration order matters: each constructor takes its seed from the scoped generator, so one
    // gets the first and two the next.
    SystemRandom one, two;
    first = {one.Next(), two.Next()};
    EXPECT_NE(first[0], first[1]);
  }
  engine::ScopedRandom again(12);
  SystemRandom one, two;
  EXPECT_EQ(one.Next(), first[0]);
  EXPECT_EQ(two.Next(), first[1]);
}

TEST(SystemRandom, ScriptedResults) {
  SystemRandom scripted(4), reference(4);
  scripted.Script({1, 0, 7});
  EXPECT_EQ(scripted.Next(2), 1);
  EXPECT_EQ(scripted.Next(0, 2), 0);
  EXPECT_EQ(scripted.Next(), 7);
  EXPECT_EQ(scripted.Next(), reference.Next());
  // Next(2) can give 0 or 1, so a scripted 2 is refused.
  scripted.Script({2});
  EXPECT_THROW(scripted.Next(2), std::out_of_range);
}

}  // namespace

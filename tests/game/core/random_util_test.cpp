/*
 * Checks the random helpers and list extensions by feeding known draws and comparing exact
 * results. Draws are scripted ahead on a generator, the helper consumes them in order, and a
 * leftover count of zero shows that the script was used up. The first tests script the shared `rd`
 * and `random` generators, so a value left unconsumed would leak into a later draw; the later ones
 * work through a `ScopedRandom`. Where no script is given, the checks rely on properties that hold
 * for whatever is drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/core/list_extension.h"
#include "game/core/random_util.h"

namespace {

using Utils::ListExtension;
using Utils::RandomUtil;

TEST(RandomUtilTest, ExceptValuesDrawsAmongTheRest) {
  // Excluding 1 and 3 from 0..4 leaves 0, 2, 4: the scripted position 1 is the value 2.
  RandomUtil::rd().Script({1});
  EXPECT_EQ(RandomUtil::GetRandomValueExceptValues({1, 3}, 0, 5), 2);
  // With the whole range 0..2 excluded there is nothing to draw from, and -1 is the answer. The
  // next line adds an excluded value outside the range, which must not change that.
  EXPECT_EQ(RandomUtil::GetRandomValueExceptValues({0, 1, 2}, 0, 3), -1);
  EXPECT_EQ(RandomUtil::GetRandomValueExceptValues({0, 1, 2, 3}, 0, 3), -1);
  EXPECT_EQ(RandomUtil::rd().scriptedRemaining(), 0u);
  for (int i = 0; i < 200; ++i) {
    int value = RandomUtil::GetRandomValueExceptValues({}, 0, 4);
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 4);
  }
  for (int i = 0; i < 200; ++i) EXPECT_NE(RandomUtil::GetRandomValueExcept(2, 0, 3), 2);
}

TEST(RandomUtilTest, RangeBoundsAndListDraws) {
  EXPECT_EQ(RandomUtil::GetRandomValueInRange(5, 5), 5);
  EXPECT_THROW(RandomUtil::GetRandomValueInRange(6, 5), std::invalid_argument);

  // Measured as a difference, so the check holds whatever the generator already had queued.
  const std::size_t before = RandomUtil::rd().scriptedRemaining();
  RandomUtil::rd().Script({2});
  EXPECT_FALSE(RandomUtil::GetRandomValueInList(std::vector<std::string>{}).has_value());
  EXPECT_EQ(RandomUtil::rd().scriptedRemaining(), before + 1) << "an empty list draws nothing";
  EXPECT_EQ(RandomUtil::GetRandomValueInList(std::vector<std::string>{"a", "b", "c"}), "c");

  EXPECT_EQ(RandomUtil::GetIndexesOfValueFromArray({4, 1, 4, 4}, 4), (std::vector<int>{0, 2, 3}));
}

// Which generator a helper draws from is part of its definition: these three use `random`.
TEST(RandomUtilTest, BooleanAndEnumDrawsComeFromTheirGenerator) {
  enum class Side { Left, Right, Up };
  // The middle pair pins the threshold of NextBoolean: 1 << 30 is true and one less is false.
  // RandomBoolean takes a plain 1 or 0, and the final 2 is the index of Side::Up.
  RandomUtil::random().Script({1, 0, 1 << 30, (1 << 30) - 1, 2});
  EXPECT_TRUE(RandomUtil::RandomBoolean());
  EXPECT_FALSE(RandomUtil::RandomBoolean());
  EXPECT_TRUE(RandomUtil::NextBoolean());
  EXPECT_FALSE(RandomUtil::NextBoolean());
  EXPECT_EQ(RandomUtil::RandomEnum<Side>(3), Side::Up);
  EXPECT_EQ(RandomUtil::random().scriptedRemaining(), 0u);
}

TEST(RandomUtilTest, PercentDrawsIncludeBothEnds) {
  engine::ScopedRandom scoped;
  // A draw equal to the percentage counts as a hit, so 0 percent still succeeds on a draw of
  // exactly 0 and fails from 0.001 on.
  scoped.generator().ScriptFloats({100.0f, 0.0f, 0.001f});
  EXPECT_TRUE(RandomUtil::RandomWithPercent(100.0f));
  EXPECT_TRUE(RandomUtil::RandomWithPercent(0.0f));
  EXPECT_FALSE(RandomUtil::RandomWithPercent(0.0f));
}

TEST(RandomUtilTest, ShuffleSwapsEachPlaceWithALaterOne) {
  engine::ScopedRandom scoped;
  std::vector<int> one{7};
  RandomUtil::Shuffle(one);
  EXPECT_EQ(scoped.generator().scriptedRemaining(), 0u);

  // i=0 swaps with 2, i=1 with 1: {a,b,c} -> {c,b,a}.
  scoped.generator().ScriptInts({2, 1});
  std::vector<std::string> names{"a", "b", "c"};
  RandomUtil::Shuffle(names);
  EXPECT_EQ(names, (std::vector<std::string>{"c", "b", "a"}));
}

TEST(ListExtensionTest, PickAndInsert) {
  engine::ScopedRandom scoped(42);
  std::vector<int> source{1, 2, 3, 4, 5};
  auto picked = ListExtension::PickRandom(source, 3);
  EXPECT_EQ(picked.size(), 3u);
  // Comparing the sorted result with `source` shows that no element was lost and that `source`
  // itself kept its order.
  auto all = ListExtension::ShuffleSource(source);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, source);
  EXPECT_THROW(ListExtension::RandomElement(std::vector<int>{}), std::out_of_range);

  // An index past the end or below zero appends: {1,2} becomes {1,2,9}, then {1,2,9,8}, and index
  // 0 puts 7 in front.
  std::vector<int> list{1, 2};
  ListExtension::TryInsert(list, 9, 5);
  ListExtension::TryInsert(list, 8, -1);
  ListExtension::TryInsert(list, 7, 0);
  EXPECT_EQ(list, (std::vector<int>{7, 1, 2, 9, 8}));
}

}  // namespace

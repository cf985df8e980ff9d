/*
 * Serves random draws from two generators made on demand and from the engine's own. The two sit in
 * separate slots, so once both exist, drawing from one does not shift the other's sequence. The
 * integer range, exclusion and array-filling helpers share rd, so their calls advance one common
 * sequence.
 */
#include "game/core/random_util.h"

#include <optional>

namespace Utils {

namespace {

std::optional<engine::SystemRandom>& RandomSlot() {
  static std::optional<engine::SystemRandom> generator;
  return generator;
}

std::optional<engine::SystemRandom>& RdSlot() {
  static std::optional<engine::SystemRandom> generator;
  return generator;
}

engine::SystemRandom& MadeOnFirstUse(std::optional<engine::SystemRandom>& slot) {
  if (!slot) slot.emplace();
  return *slot;
}

}  // namespace

engine::SystemRandom& RandomUtil::random() { return MadeOnFirstUse(RandomSlot()); }

engine::SystemRandom& RandomUtil::rd() { return MadeOnFirstUse(RdSlot()); }

// References taken earlier from random() or rd() must not be used after this, because reset
// destroys the generators.
void RandomUtil::Forget() {
  RandomSlot().reset();
  RdSlot().reset();
}

bool RandomUtil::RandomBoolean() { return random().Next(0, 2) == 1; }

bool RandomUtil::NextBoolean() { return random().Next() >= (1 << 30); }

int RandomUtil::GetRandomValueInRange(int minValue, int maxValue) { return rd().Next(minValue, maxValue); }

int RandomUtil::GetRandomValueExceptValues(const std::vector<int>& exclude, int minValue, int maxValue) {
  const int excluded = static_cast<int>(exclude.size());
  // Excluding five values with maxValue 5 leaves nothing to draw, so the result is -1.
  if (excluded >= maxValue) return -1;
  std::vector<int> candidates;
  for (int value = minValue; value < minValue + maxValue; ++value) {
    if (std::find(exclude.begin(), exclude.end(), value) == exclude.end()) candidates.push_back(value);
  }
  // Draws a position, not a value, so no redraw is needed. Excluding 1 and 3 from 0 to 4 leaves 0,
  // 2, 4, and k from 0 to 2 picks one. The bound fits the candidates when the excluded values are
  // distinct and within the range.
  int k = GetRandomValueInRange(minValue, maxValue - excluded);
  // Only reachable with a minValue other than 0, which no caller passes.
  if (k < 0 || k >= static_cast<int>(candidates.size())) return -1;
  return candidates[static_cast<std::size_t>(k)];
}

int RandomUtil::GetRandomValueExcept(int value, int minValue, int maxValue) {
  return GetRandomValueExceptValues({value}, minValue, maxValue);
}

std::vector<int> RandomUtil::AddRandomValueToArray(int size, int minValue, int maxValue) {
  std::vector<int> values;
  for (int i = 0; i < size; ++i) values.push_back(GetRandomValueInRange(minValue, maxValue));
  return values;
}

// Positions come back in ascending order; no match gives an empty list.
std::vector<int> RandomUtil::GetIndexesOfValueFromArray(const std::vector<int>& arr, int value) {
  std::vector<int> indexes;
  for (std::size_t i = 0; i < arr.size(); ++i) {
    if (arr[i] == value) indexes.push_back(static_cast<int>(i));
  }
  return indexes;
}

// A truePercent of 100 always succeeds, while 0 succeeds only on a draw of exactly 0.
bool RandomUtil::RandomWithPercent(float truePercent) { return engine::Random::Range(0.0f, 100.0f) <= truePercent; }

}  // namespace Utils

#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/system_random.h"

namespace Utils {

// Random draws shared by the game. Which source a helper draws from is part of its definition:
// the two generators `random` and `rd` (made on first use, seeded from the engine generator), or
// the engine's own generator.
class RandomUtil {
 public:
  static engine::SystemRandom& random();
  static engine::SystemRandom& rd();
  // Drops both generators: the next draw makes them anew, as in a new process.
  static void Forget();

  // random: an integer from {0, 1} is 1.
  static bool RandomBoolean();
  // random: a draw below 2^31 - 1 is at least 2^30.
  static bool NextBoolean();
  // rd: [minValue, maxValue); equal bounds give minValue; minValue above maxValue throws.
  static int GetRandomValueInRange(int minValue, int maxValue);
  // rd: a uniform draw among [minValue, maxValue) without the excluded values (every caller
  // passes minValue 0); -1 when exclude holds maxValue or more values or nothing can be drawn.
  static int GetRandomValueExceptValues(const std::vector<int>& exclude, int minValue, int maxValue);
  static int GetRandomValueExcept(int value, int minValue, int maxValue);
  static std::vector<int> AddRandomValueToArray(int size, int minValue, int maxValue);
  static std::vector<int> GetIndexesOfValueFromArray(const std::vector<int>& arr, int value);
  // Engine: a real number from 0 to 100, both ends included, is at most truePercent.
  static bool RandomWithPercent(float truePercent);

  // rd: an empty list gives nothing and draws nothing.
  template <class T>
  static std::optional<T> GetRandomValueInList(const std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    return list[static_cast<std::size_t>(rd().Next(0, static_cast<int>(list.size())))];
  }

  // random: one of the `valueCount` values of the enumeration E (0 .. valueCount - 1).
  template <class E>
  static E RandomEnum(int valueCount) {
    return static_cast<E>(random().Next(0, valueCount));
  }

  // Engine: in place, each position i swapped with a draw from [i, n).
  template <class T>
  static void Shuffle(std::vector<T>& ts) {
    const int n = static_cast<int>(ts.size());
    for (int i = 0; i + 1 < n; ++i) {
      int j = engine::Random::Range(i, n);
      std::swap(ts[static_cast<std::size_t>(i)], ts[static_cast<std::size_t>(j)]);
    }
  }
};

}  // namespace Utils

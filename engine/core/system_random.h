#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/random_bits.h"
#include "engine/core/random_script.h"

namespace engine {

// A generator the game owns, in the manner of a standard library's integer generator.
// Deterministic for a seed; tests can script its results.
class SystemRandom {
 public:
  // Seeded from the current engine generator, so Random::InitState fixes these too.
  SystemRandom();
  explicit SystemRandom(std::uint64_t seed) : bits_(seed) {}

  // In [0, INT_MAX).
  int Next();
  // In [minValue, maxValue); equal bounds return minValue and draw nothing. minValue above
  // maxValue throws std::invalid_argument.
  int Next(int minValue, int maxValue);
  // In [0, bound); a bound of 0 returns 0. A negative bound throws std::invalid_argument.
  int Next(int bound);

  // Tests: the next draws return these, in order. Each must lie in the range asked for, else
  // the draw throws std::out_of_range.
  void Script(const std::vector<int>& values) { script_.Append(values); }
  std::size_t scriptedRemaining() const { return script_.size(); }

 private:
  RandomBits bits_;
  RandomScript<int> script_;
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/random_script.h"

namespace engine {

// xoshiro256** (Blackman and Vigna), seeded through splitmix64 so that any 64-bit seed, zero
// included, gives a well-mixed state. Small, fast and the same on every platform.
class RandomBits {
 public:
  explicit RandomBits(std::uint64_t seed) { Seed(seed); }

  void Seed(std::uint64_t seed);
  std::uint64_t Next();
  // Uniform in [0, span), without modulo bias; span must be above 0.
  std::uint64_t Below(std::uint64_t span);

  // Tests: the next raw words, before the generator's own sequence resumes.
  void Script(const std::vector<std::uint64_t>& words) { script_.Append(words); }
  std::size_t scriptedRemaining() const { return script_.size(); }

 private:
  std::uint64_t state_[4];
  RandomScript<std::uint64_t> script_;
};

}  // namespace engine

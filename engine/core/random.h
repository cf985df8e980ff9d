#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/random_bits.h"
#include "engine/core/random_script.h"

namespace engine {

// The engine's random generator. Deterministic for a seed; tests can script its results.
class RandomGenerator {
 public:
  static constexpr std::uint64_t kDefaultSeed = 0x5EEDu;

  explicit RandomGenerator(std::uint64_t seed = kDefaultSeed) : bits_(seed) {}

  // Restarts the sequence of this seed (scripted values stay queued).
  void InitState(std::uint64_t seed) { bits_.Seed(seed); }

  // An integer in [a, b): the first bound is included, the second excluded, in either order
  // (a > b draws from (b, a]). Equal bounds return a and draw nothing.
  int Range(int a, int b);
  // A float between a and b with both ends included, in either order.
  float Range(float a, float b);
  // In [0, 1], both ends included.
  float value();
  // A point inside the unit circle or on its edge.
  glm::vec2 insideUnitCircle();

  // 64 raw bits, for seeding other generators.
  std::uint64_t NextSeed() { return bits_.Next(); }

  // Tests hand exact results: the next Range(int) calls return the scripted ints, the next float
  // draws (Range(float) and value()) the scripted floats, the next unit-circle points the scripted
  // points. Each value must lie in the range asked for, else the draw throws std::out_of_range.
  void ScriptInts(const std::vector<int>& values) { ints_.Append(values); }
  void ScriptFloats(const std::vector<float>& values) { floats_.Append(values); }
  void ScriptPoints(const std::vector<glm::vec2>& values) { points_.Append(values); }
  // Or the raw 64-bit words under the draws that are not scripted (for a float draw, 0 gives
  // the low end of the range and all ones the high end).
  void ScriptBits(const std::vector<std::uint64_t>& words) { bits_.Script(words); }
  std::size_t scriptedRemaining() const {
    return ints_.size() + floats_.size() + points_.size() + bits_.scriptedRemaining();
  }

 private:
  float Unit();  // [0, 1] from the bit generator

  RandomBits bits_;
  RandomScript<int> ints_;
  RandomScript<float> floats_;
  RandomScript<glm::vec2> points_;
};

// Static access to the current engine generator, the way game code draws. A process-wide
// generator seeded with RandomGenerator::kDefaultSeed is current unless a ScopedRandom is alive.
class Random {
 public:
  static int Range(int a, int b) { return Current().Range(a, b); }
  static float Range(float a, float b) { return Current().Range(a, b); }
  static float value() { return Current().value(); }
  static glm::vec2 insideUnitCircle() { return Current().insideUnitCircle(); }
  static void InitState(std::uint64_t seed) { Current().InitState(seed); }

  static RandomGenerator& Current();

 private:
  friend class ScopedRandom;
  static RandomGenerator*& CurrentSlot();
};

// Makes a generator of its own current for its lifetime (tests), then restores the previous one.
class ScopedRandom {
 public:
  explicit ScopedRandom(std::uint64_t seed = RandomGenerator::kDefaultSeed);
  ~ScopedRandom();
  ScopedRandom(const ScopedRandom&) = delete;
  ScopedRandom& operator=(const ScopedRandom&) = delete;

  RandomGenerator& generator() { return generator_; }

 private:
  RandomGenerator generator_;
  RandomGenerator* previous_;
};

}  // namespace engine

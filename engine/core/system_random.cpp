/*
 * Draws integers from a half-open range, from the script while a test has values queued and
 * otherwise from the seeded bit generator. Every overload ends in the two-bound Next.
 */
#include "engine/core/system_random.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/random.h"

namespace engine {

SystemRandom::SystemRandom() : bits_(Random::Current().NextSeed()) {}

int SystemRandom::Next() { return Next(0, std::numeric_limits<int>::max()); }

int SystemRandom::Next(int bound) {
  if (bound < 0) throw std::invalid_argument("SystemRandom::Next: negative bound " + std::to_string(bound));
  return Next(0, bound);
}

int SystemRandom::Next(int minValue, int maxValue) {
  if (minValue > maxValue) {
    throw std::invalid_argument("SystemRandom::Next: minValue " + std::to_string(minValue) +
                                " is above maxValue " + std::to_string(maxValue));
  }
  if (minValue == maxValue) return minValue;
  if (!script_.empty()) {
    // Taken only after the bounds have passed, so a rejected or empty range uses up no scripted
    // value.
    const int value = script_.Take();
    RequireScriptedInRange(value >= minValue && value < maxValue,
                           std::to_string(value) + " outside [" + std::to_string(minValue) + ", " +
                               std::to_string(maxValue) + ")");
    return value;
  }
  // Widened first because the span can exceed an int: from -2000000000 to 2000000000 it is
  // 4000000000.
  const std::int64_t span = static_cast<std::int64_t>(maxValue) - minValue;
  return static_cast<int>(minValue + static_cast<std::int64_t>(bits_.Below(static_cast<std::uint64_t>(span))));
}

}  // namespace engine

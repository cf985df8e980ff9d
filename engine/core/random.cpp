/*
 * Turns raw words from the bit generator into ranged integers, floats and points, unless a
 * scripted result of that kind is queued, which is then taken and checked instead. The static
 * Random calls reach a generator through one process-wide slot, which ScopedRandom points at its
 * own generator and later puts back.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {

namespace {
std::string Interval(double low, double high, bool highIncluded) {
  return "[" + std::to_string(low) + ", " + std::to_string(high) + (highIncluded ? "]" : ")");
}
}  // namespace

int RandomGenerator::Range(int a, int b) {
  if (a == b) return a;
  if (!ints_.empty()) {
    const int value = ints_.Take();
    // Mirrors the drawn range: the first bound is allowed and the second is not, whichever is
    // larger.
    const bool inRange = a < b ? (value >= a && value < b) : (value <= a && value > b);
    RequireScriptedInRange(inRange, std::to_string(value) + " for Range(" + std::to_string(a) + ", " +
                                        std::to_string(b) + ")");
    return value;
  }
  // The distance between two ints can exceed an int, so it is computed in 64 bits. Range(3, 7)
  // adds 0..3 to 3, giving 3..6; Range(7, 3) subtracts 0..3 from 7, giving 7..4.
  const auto wide = [](int v) { return static_cast<std::int64_t>(v); };
  if (a < b) return static_cast<int>(wide(a) + static_cast<std::int64_t>(bits_.Below(wide(b) - wide(a))));
  return static_cast<int>(wide(a) - static_cast<std::int64_t>(bits_.Below(wide(a) - wide(b))));
}

float RandomGenerator::Range(float a, float b) {
  if (a == b) return a;
  const float low = std::min(a, b);
  const float high = std::max(a, b);
  if (!floats_.empty()) {
    const float value = floats_.Take();
    RequireScriptedInRange(value >= low && value <= high, std::to_string(value) + " outside " +
                                                              Interval(low, high, true));
    return value;
  }
  // std::lerp gives exactly a at 0 and exactly b at 1, so both ends can come out.
  return std::clamp(std::lerp(a, b, Unit()), low, high);
}

float RandomGenerator::value() {
  if (!floats_.empty()) {
    const float value = floats_.Take();
    RequireScriptedInRange(value >= 0.0f && value <= 1.0f, std::to_string(value) + " outside [0, 1]");
    return value;
  }
  return Unit();
}

glm::vec2 RandomGenerator::insideUnitCircle() {
  if (!points_.empty()) {
    const glm::vec2 point = points_.Take();
    RequireScriptedInRange(point.x * point.x + point.y * point.y <= 1.0f + 1e-6f,
                           "(" + std::to_string(point.x) + ", " + std::to_string(point.y) +
                               ") outside the unit circle");
    return point;
  }
  // The square root of the radius draw spreads points evenly over the area.
  const float radius = std::sqrt(Unit());
  // Each unscripted point uses two draws, radius first; swapping them would change the points a
  // seed gives.
  const float angle = Unit() * 2.0f * std::numbers::pi_v<float>;
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

float RandomGenerator::Unit() {
  constexpr std::uint64_t kSteps = (1u << 24) - 1;  // 24 bits: every step is exact in a float
  // The shift keeps the top 24 bits, and dividing by the largest such value, 16777215, lets all
  // ones give exactly 1.
  return static_cast<float>(bits_.Next() >> 40) / static_cast<float>(kSteps);
}

// Null means that no ScopedRandom is alive and Current uses the process-wide generator.
RandomGenerator*& Random::CurrentSlot() {
  static RandomGenerator* current = nullptr;
  return current;
}

RandomGenerator& Random::Current() {
  static RandomGenerator processWide;
  RandomGenerator* current = CurrentSlot();
  return current != nullptr ? *current : processWide;
}

ScopedRandom::ScopedRandom(std::uint64_t seed) : generator_(seed), previous_(Random::CurrentSlot()) {
  Random::CurrentSlot() = &generator_;
}

// Nested scopes must end in reverse order, since each one restores the pointer it found.
ScopedRandom::~ScopedRandom() { Random::CurrentSlot() = previous_; }

}  // namespace engine

#include "game/data/amounts.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/log.h"

namespace Data {

namespace {

constexpr auto kLowest = std::numeric_limits<int>::min();
constexpr auto kHighest = std::numeric_limits<int>::max();

int Saturated(double value, const std::string& what) {
  if (value > kHighest || value < kLowest) {
    const int kept = value > kHighest ? kHighest : kLowest;
    engine::Log::Warning("Amounts: " + what + " does not fit; kept at " + std::to_string(kept));
    return kept;
  }
  return static_cast<int>(value);
}

}  // namespace

int AddAmount(int amount, int change) {
  const std::int64_t sum = static_cast<std::int64_t>(amount) + change;
  return Saturated(static_cast<double>(sum), std::to_string(amount) + " + " + std::to_string(change));
}

int ScaleAmount(int amount, float factor) {
  // In float, as the rewards have always been figured (0.7f x 10 is 7 in float, 6.99... in double).
  const float product = std::trunc(static_cast<float>(amount) * factor);
  if (std::isnan(product)) {  // a factor that is not a number, or 0 times an infinite one
    engine::Log::Warning("Amounts: " + std::to_string(amount) + " x " + std::to_string(factor) +
                         " is not a number; 0 is paid");
    return 0;
  }
  return Saturated(static_cast<double>(product), std::to_string(amount) + " x " + std::to_string(factor));
}

}  // namespace Data

#include "engine/storage/float_text.h"

#include <charconv>
#include <cmath>

namespace engine {

double ShortestDouble(float value) {
  if (!std::isfinite(value)) return value;
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = value;
  std::from_chars(text, written.ptr, shortest);
  return shortest;
}

std::optional<float> FloatFromDouble(double value) {
  // Doubles from here on round to infinity; below it, to at most the largest float.
  constexpr double kRoundsToInfinity = 0x1.ffffffp127;
  if (!std::isfinite(value) || std::abs(value) >= kRoundsToInfinity) return std::nullopt;
  const auto narrowed = static_cast<float>(value);
  if (narrowed == 0.0f && value != 0.0) return std::nullopt;
  return narrowed;
}

}  // namespace engine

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

}  // namespace engine

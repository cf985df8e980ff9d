#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Clamps to 0..1; not-a-number reads as 0 (a 0/0 fraction shows as empty).
inline float ClampUnit(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace engine

#pragma once

namespace engine {

// How a tween's progress (0 to 1 over its duration) maps to its value's progress.
enum class Ease {
  Linear,
  OutQuad,  // fast start, slowing to the end: 1 - (1 - t)^2
};

// The ease of every tween that does not set one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// `progress` in [0, 1]; 0 gives 0 and 1 gives 1 for every ease.
double Evaluate(Ease ease, double progress);

}  // namespace engine

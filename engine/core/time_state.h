#pragma once

#include <cstdint>

namespace engine {

// The runtime's clocks. Scaled time stops at timeScale 0; unscaled time always runs.
// Times are kept in double and compared with kTimeEpsilon, so waits that are whole multiples of
// the frame step end on exactly the expected frame.
class TimeState {
 public:
  static constexpr double kTimeEpsilon = 1e-6;

  double time = 0.0;
  double unscaledTime = 0.0;
  double deltaTime = 0.0;
  double unscaledDeltaTime = 0.0;
  double timeScale = 1.0;
  double fixedDeltaTime = 0.02;
  double fixedTime = 0.0;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace engine

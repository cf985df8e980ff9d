#pragma once

#include <cstdint>

namespace engine {

// The current runtime's clocks, read the way game code reads them. Inside FixedUpdate and the
// physics step, deltaTime is the fixed step.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static double unscaledTimeAsDouble();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static std::int64_t frameCount();
};

// App-wide settings and facts the game reads or writes.
class Application {
 public:
  static int targetFrameRate();
  static void SetTargetFrameRate(int rate);
  // Wall-clock seconds of the device's local time (ads' capping intervals).
  static double WallClockSeconds();
};

}  // namespace engine

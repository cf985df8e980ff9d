/*
 * Answers the game's clock and frame rate calls from the current runtime, looked up on each call,
 * so no value is stored here. Clocks are held in double and narrowed to float on the way out.
 */
#include "engine/core/time.h"

#include <stdexcept>

#include "engine/core/runtime.h"

namespace engine {

namespace {
TimeState& State() { return Runtime::Current().time(); }
}  // namespace

float Time::deltaTime() {
  const TimeState& state = State();
  return static_cast<float>(state.inFixedStep ? state.fixedDeltaTime : state.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(State().unscaledDeltaTime); }
float Time::time() { return static_cast<float>(State().time); }
// Past 65536 seconds a float can step only by 1/128 second; the double keeps short differences
// exact enough.
double Time::timeAsDouble() { return State().time; }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::unscaledTimeAsDouble() { return State().unscaledTime; }
float Time::timeScale() { return static_cast<float>(State().timeScale); }
void Time::SetTimeScale(float scale) {
  // Zero is accepted and halts scaled time. The check precedes the write, so a refused scale
  // changes nothing.
  if (scale < 0.0f) throw std::invalid_argument("time scale must not be negative");
  State().timeScale = scale;
}
float Time::fixedDeltaTime() { return static_cast<float>(State().fixedDeltaTime); }
// A negative step becomes 0 here instead of throwing.
void Time::SetFixedDeltaTime(float seconds) { State().fixedDeltaTime = seconds < 0.0f ? 0.0 : seconds; }
std::int64_t Time::frameCount() { return State().frameCount; }

int Application::targetFrameRate() { return Runtime::Current().targetFrameRate(); }
void Application::SetTargetFrameRate(int rate) { Runtime::Current().SetTargetFrameRate(rate); }
double Application::WallClockSeconds() { return Runtime::Current().wallClock().NowSeconds(); }

}  // namespace engine

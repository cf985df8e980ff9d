/*
 * Times frames against a moving deadline, reading time and sleeping through the two functions the
 * pacer is given. Start must run before the first Wait, which measures the work since frameStart_,
 * sleeps or moves the deadline, then opens the next period.
 */
#include "engine/present/frame_pacer.h"

#include <algorithm>

#include <SDL2/SDL.h>

namespace engine {

FramePacer::FramePacer(double period, Clock clock, Sleep sleep)
    : period_(period), clock_(std::move(clock)), sleep_(std::move(sleep)) {}

FramePacer FramePacer::RealTime(double period) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  return FramePacer(
      period, [frequency] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; },
      [](double seconds) {
        // SDL_Delay's whole milliseconds, then a short spin for the rest.
        const double frequencyNow = static_cast<double>(SDL_GetPerformanceFrequency());
        const double until = static_cast<double>(SDL_GetPerformanceCounter()) / frequencyNow + seconds;
        // Leaves at least a millisecond to the spin, as SDL_Delay may oversleep: 0.0105 s delays 9
        // ms and spins the rest.
        if (seconds > 0.002) SDL_Delay(static_cast<Uint32>((seconds - 0.001) * 1000.0));
        while (static_cast<double>(SDL_GetPerformanceCounter()) / frequencyNow < until) {
        }
      });
}

void FramePacer::Start() {
  frameStart_ = clock_();
  deadline_ = frameStart_ + period_;
}

void FramePacer::Wait() {
  const double now = clock_();
  const double work = now - frameStart_;
  ++frames_;
  workTotal_ += work;
  workWorst_ = std::max(workWorst_, work);
  if (now > deadline_) {
    ++late_;
    deadline_ = now;  // no catching up
  } else {
    sleep_(deadline_ - now);
  }
  // Read again after the sleep, so waiting is not counted as work.
  frameStart_ = clock_();
  // With a period of 0.02, a deadline of 1.00 missed at 1.03 is followed by 1.05.
  deadline_ += period_;
}

}  // namespace engine

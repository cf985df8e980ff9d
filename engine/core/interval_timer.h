#pragma once

#include <functional>

namespace engine {

class Runtime;

// Owns one repeating tick of the current runtime's scheduler (unscaled time; the first tick
// comes one period after Start) and cancels it when disposed or destroyed. Must not outlive the
// runtime it was started on.
class IntervalTimer {
 public:
  IntervalTimer() = default;
  ~IntervalTimer() { Dispose(); }
  IntervalTimer(const IntervalTimer&) = delete;
  IntervalTimer& operator=(const IntervalTimer&) = delete;

  // Replaces a running timer.
  void Start(double periodSeconds, std::function<void()> tick);
  // Safe to call from inside the tick, and when not running.
  void Dispose();
  bool running() const { return runtime_ != nullptr; }

 private:
  Runtime* runtime_ = nullptr;
  int id_ = 0;
};

}  // namespace engine

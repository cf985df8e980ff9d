#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a routine or task waits for before it is resumed by the frame loop.
enum class WaitKind {
  NextFrame,       // update stage of the next frame
  Seconds,         // scaled seconds, update stage
  RealSeconds,     // unscaled seconds, update stage
  Frames,          // a number of frames, update stage
  Until,           // predicate, first tested at the next update stage
  EndOfFrame,      // end of the current frame (or the next one, when asked from there)
  FixedStep,       // after the next fixed step's physics
};

struct WaitSpec {
  explicit WaitSpec(WaitKind waitKind, double waitSeconds = 0.0, int waitFrames = 1,
                    std::function<bool()> condition = {})
      : kind(waitKind), seconds(waitSeconds), frames(waitFrames), until(std::move(condition)) {}

  WaitKind kind;
  double seconds;
  int frames;
  std::function<bool()> until;
  // Where an exception thrown by `until` goes, ending the wait; without it `until` must not throw.
  std::exception_ptr* untilError = nullptr;
};

// Awaitable for every wait; works in routines and in tasks (each promise type registers itself).
// A wait condition that throws ends the wait and rethrows inside the waiting routine or task,
// which that unit's own error handling then ends and logs.
struct WaitAwaiter {
  WaitSpec request;
  std::exception_ptr error = nullptr;
  bool await_ready() const noexcept { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> handle) {
    // The awaiter lives in the suspended frame for as long as the wait can be tested.
    if (request.until) request.untilError = &error;
    handle.promise().Suspend(handle, std::move(request));
  }
  void await_resume() const {
    if (error) std::rethrow_exception(error);
  }
};

// The waits by their usual names.
struct NextFrame : WaitAwaiter {
  NextFrame() : WaitAwaiter{WaitSpec(WaitKind::NextFrame)} {}
};
struct WaitForSeconds : WaitAwaiter {
  explicit WaitForSeconds(double seconds) : WaitAwaiter{WaitSpec(WaitKind::Seconds, seconds)} {}
};
struct WaitForSecondsRealtime : WaitAwaiter {
  explicit WaitForSecondsRealtime(double seconds) : WaitAwaiter{WaitSpec(WaitKind::RealSeconds, seconds)} {}
};
struct WaitForEndOfFrame : WaitAwaiter {
  WaitForEndOfFrame() : WaitAwaiter{WaitSpec(WaitKind::EndOfFrame)} {}
};
struct WaitForFixedUpdate : WaitAwaiter {
  WaitForFixedUpdate() : WaitAwaiter{WaitSpec(WaitKind::FixedStep)} {}
};
struct WaitUntil : WaitAwaiter {
  explicit WaitUntil(std::function<bool()> predicate)
      : WaitAwaiter{WaitSpec(WaitKind::Until, 0.0, 1, std::move(predicate))} {}
};

}  // namespace engine

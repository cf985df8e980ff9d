#pragma once

#include <functional>
#include <memory>

#include "engine/tween/ease.h"

namespace engine {

class TweenState;

// A handle to a running tween: copyable, cheap, and safe to use after the tween has ended (then
// every call does nothing). A default handle holds no tween.
//
// The rules every tween follows:
// - Tweens advance at the frame's tween stage (see runtime.h), in creation order, so when
//   several move one property the one created last writes last and wins.
// - Time: scaled by default (time scale 0 freezes the tween), unscaled on request. A tween's
//   clock starts at its creation: a tween created before the frame's tween stage takes its first
//   step in that same stage at no elapsed time (writing its start value), one created later in
//   the frame takes it in the next frame. A tween of d seconds therefore ends on the same frame
//   as a wait of d seconds started at the same moment.
// - The start value is read when the tween starts: at its first step, or when its delay is over.
// - Zero duration: the end value is written at that first step, with OnUpdate and OnComplete.
//   Nothing is written before then, so callbacks and settings chained at creation all apply.
// - Each step writes the value then runs OnUpdate; the last step writes the exact end value and
//   runs OnUpdate then OnComplete. A step in which no time passed writes nothing.
// - A tween runs whatever the active state of its target; once the target is destroyed the
//   tween ends silently (no more writes, no callbacks).
// - A callback, getter or setter that throws is logged as an error and ends that tween only.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  // Settings, chainable; an ease change applies from the next step.
  Tween& SetEase(Ease ease);
  // Seconds (in the tween's own clock) before it starts; no effect once it has started.
  Tween& SetDelay(double seconds);
  // Run on unscaled time, so a time scale of 0 does not stop it.
  Tween& SetUnscaled(bool unscaled = true);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);

  // Stops the tween where it is, without completion. With complete = true it jumps to the end
  // instead, in this call: end value, OnUpdate, OnComplete.
  void Kill(bool complete = false);
  // A paused tween's clock stands still.
  void Pause();
  void Resume();

  // Not yet completed, killed, failed or stopped by its target's destruction.
  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;

 private:
  bool Settable() const;

  std::shared_ptr<TweenState> state_;
};

}  // namespace engine

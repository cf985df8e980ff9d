#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_track.h"

namespace engine {

// One tween's clock, settings and callbacks, shared by the runner and the tween's handles.
// The rules it follows are written down in tween.h.
class TweenState {
 public:
  // With a target (a set Ref), the tween ends silently once that object is destroyed.
  TweenState(std::unique_ptr<TweenTrack> track, double duration, const Ref<Object>& target,
             std::int64_t createdFrame);

  // One tween stage of frame `frame`.
  void Step(std::int64_t frame, double scaledDelta, double unscaledDelta);
  void Kill(bool complete);
  // Drops the track and callbacks (and whatever they hold); the runner calls this once the
  // tween has left its list, never from inside the tween's own callbacks.
  void Release();

  bool active() const { return phase_ != Phase::Ended && TargetAlive(); }
  bool ended() const { return phase_ == Phase::Ended; }
  bool paused() const { return paused_; }

  void set_ease(Ease ease) { ease_ = ease; }
  // Counts from creation; no effect once the tween has started.
  void set_delay(double seconds) {
    if (!started_) delay_ = seconds;
  }
  void set_unscaled(bool unscaled) { unscaled_ = unscaled; }
  void set_paused(bool paused) { paused_ = paused; }
  void set_onUpdate(std::function<void()> callback) { onUpdate_ = std::move(callback); }
  void set_onComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }

 private:
  enum class Phase { Playing, Completing, Ended };

  bool TargetAlive() const;
  void Complete();
  // Runs `call`; an exception is logged and ends this tween. False when it threw.
  template <class F>
  bool Guarded(const char* what, F&& call);

  std::unique_ptr<TweenTrack> track_;
  double duration_;
  double delay_ = 0.0;
  double clock_ = 0.0;  // seconds counted since creation, the delay included
  Ease ease_ = kDefaultEase;
  bool unscaled_ = false;
  bool paused_ = false;
  bool visited_ = false;  // has had a tween stage while playing
  bool started_ = false;  // delay over, start value read
  Phase phase_ = Phase::Playing;
  std::weak_ptr<Object> target_;
  bool hasTarget_;
  std::int64_t createdFrame_;
  std::function<void()> onUpdate_;
  std::function<void()> onComplete_;
};

}  // namespace engine

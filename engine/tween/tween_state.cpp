/*
 * Advances one tween from its delay, through its eased values, to its end. Step is the per-frame
 * entry: it checks phase, pause and target, moves the clock, begins the track once the delay is
 * over, then applies a value or hands over to Complete. Calls into the track and the callbacks go
 * through Guarded, so one that throws ends this tween and the exception goes no further.
 */
#include "engine/tween/tween_state.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time_state.h"

namespace engine {

TweenState::TweenState(std::unique_ptr<TweenTrack> track, double duration, const Ref<Object>& target,
                       std::int64_t createdFrame)
    : track_(std::move(track)),
      duration_(duration > 0.0 ? duration : 0.0),
      target_(target.owner()),
      hasTarget_(target.get() != nullptr),
      createdFrame_(createdFrame) {}

bool TweenState::TargetAlive() const {
  // hasTarget_ tells a tween that never had a target, which counts as alive, from one whose weak
  // pointer has expired.
  if (!hasTarget_) return true;
  auto target = target_.lock();
  return target && !target->IsDestroyed();
}

template <class F>
bool TweenState::Guarded(const char* what, F&& call) {
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    Log::Error(std::string("Tween ") + what + " threw: " + error.what());
  } catch (...) {
    Log::Error(std::string("Tween ") + what + " threw an unknown exception");
  }
  phase_ = Phase::Ended;
  return false;
}

void TweenState::Step(std::int64_t frame, double scaledDelta, double unscaledDelta) {
  if (phase_ != Phase::Playing || paused_) return;
  if (!TargetAlive()) {
    phase_ = Phase::Ended;
    return;
  }
  // A tween created in this frame takes its first step at no elapsed time.
  const double delta = frame == createdFrame_ ? 0.0 : (unscaled_ ? unscaledDelta : scaledDelta);
  // The first visit passes even at zero delta, so an undelayed tween writes its first value in its
  // creation frame.
  if (visited_ && delta <= 0.0) return;  // nothing moved: no write, no callbacks
  visited_ = true;
  clock_ += delta;
  constexpr double kEps = TimeState::kTimeEpsilon;
  if (!started_) {
    if (clock_ + kEps < delay_) return;
    started_ = true;
    if (!Guarded("start", [this] { track_->Begin(); })) return;
  }
  const double played = clock_ - delay_;
  // With delay 0.5, duration 2 and clock 1.5, played is 1 and the progress below is 0.5. A zero
  // duration completes here, before the division.
  if (played + kEps >= duration_) {
    Complete();
    return;
  }
  if (!Guarded("value", [&] { track_->Apply(Evaluate(ease_, played / duration_)); })) return;
  if (onUpdate_) Guarded("OnUpdate", onUpdate_);
}

void TweenState::Complete() {
  // While Completing, Kill(true) does nothing, but Kill(false) from the last write or update sets
  // Ended and so suppresses OnComplete.
  phase_ = Phase::Completing;
  if (!Guarded("value", [this] { track_->ApplyEnd(); })) return;
  if (onUpdate_ && !Guarded("OnUpdate", onUpdate_)) return;
  if (phase_ != Phase::Completing) return;  // killed by its own last update
  // Set before the callback runs, so OnComplete already sees an ended tween and a Kill from inside
  // it does nothing.
  phase_ = Phase::Ended;
  if (onComplete_) Guarded("OnComplete", onComplete_);
}

void TweenState::Kill(bool complete) {
  if (phase_ == Phase::Ended) return;
  if (!complete) {
    phase_ = Phase::Ended;
    return;
  }
  if (phase_ == Phase::Completing) return;  // already on its way out
  if (TargetAlive()) {
    Complete();
  } else {
    phase_ = Phase::Ended;
  }
}

void TweenState::Release() {
  phase_ = Phase::Ended;
  track_.reset();
  onUpdate_ = nullptr;
  onComplete_ = nullptr;
}

}  // namespace engine

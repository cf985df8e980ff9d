/*
 * Forwards handle calls to the shared TweenState, so copies of a handle control the same tween.
 * Setters, Pause and Resume pass through Settable(), which turns them into no-ops on an empty
 * handle or an ended tween, and chaining still works because setters return the handle regardless.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_state.h"

namespace engine {

// Settings and callbacks given to an ended tween are dropped, so they hold nothing alive.
bool Tween::Settable() const { return state_ && !state_->ended(); }

Tween& Tween::SetEase(Ease ease) {
  if (Settable()) state_->set_ease(ease);
  return *this;
}

Tween& Tween::SetDelay(double seconds) {
  if (Settable()) state_->set_delay(seconds);
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (Settable()) state_->set_unscaled(unscaled);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (Settable()) state_->set_onUpdate(std::move(callback));
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (Settable()) state_->set_onComplete(std::move(callback));
  return *this;
}

void Tween::Kill(bool complete) {
  // Only the empty handle is filtered here; an ended tween is left to the state.
  if (state_) state_->Kill(complete);
}

void Tween::Pause() {
  if (Settable()) state_->set_paused(true);
}

void Tween::Resume() {
  if (Settable()) state_->set_paused(false);
}

bool Tween::IsActive() const { return state_ && state_->active(); }

// IsActive() comes first because it also rules out a null state_.
bool Tween::IsPlaying() const { return IsActive() && !state_->paused(); }

}  // namespace engine

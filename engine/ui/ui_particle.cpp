/*
 * Runs the clock of a UI effect: Play rewinds and starts it, and Update adds frame time until a
 * non-looping effect reaches its duration.
 */
#include "engine/ui/ui_particle.h"

#include "engine/core/time.h"

namespace engine {

UIParticle::UIParticle(const UIParticle& other)
    : Graphic(other), duration_(other.duration_), loop_(other.loop_), playOnEnable_(other.playOnEnable_) {}

void UIParticle::Play() {
  playing_ = true;
  time_ = 0.0f;
}

void UIParticle::Stop() { playing_ = false; }

void UIParticle::OnEnable() {
  if (playOnEnable_) Play();
}

void UIParticle::OnDisable() { Stop(); }

void UIParticle::Update() {
  if (!playing_) return;
  time_ += Time::deltaTime();
  // A looping effect's time_ grows past duration_ without wrapping.
  if (!loop_ && time_ >= duration_) playing_ = false;
}

}  // namespace engine

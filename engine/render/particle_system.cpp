/*
 * Runs particle effects as plain data: Update passes the frame's time step to Simulate, which ages
 * and moves the particles, advances the play cycle and has Emit add new ones. Play, Pause and Stop
 * set the state that Simulate reads on later frames. A stopped system still moves its live
 * particles, while a paused one freezes them.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/time_state.h"

namespace engine {

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      duration_(other.duration_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_),
      emissionRate_(other.emissionRate_),
      startLifetime_(other.startLifetime_),
      startSpeed_(other.startSpeed_),
      maxParticles_(other.maxParticles_) {}

void ParticleSystem::set_duration(float seconds) {
  // Written as a negation so that NaN is rejected too; Simulate divides by the duration.
  if (!(seconds > 0.0f)) throw std::invalid_argument("particle system duration must be positive");
  duration_ = seconds;
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& apply) {
  if (!withChildren) {
    apply(*this);
    return;
  }
  for (auto& system : GetComponentsInChildren<ParticleSystem>()) apply(*system);
  if (!owner().activeInHierarchy()) apply(*this);  // the search above only visits active objects
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
    // A paused system skips this and keeps its cycle time and its unspent fraction of a particle.
    if (system.state_ == State::Stopped) {
      system.time_ = 0.0;
      system.emissionDebt_ = 0.0;
    }
    system.state_ = State::Playing;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
    if (system.state_ == State::Playing) system.state_ = State::Paused;
  });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem& system) {
    system.state_ = State::Stopped;
    system.time_ = 0.0;
    if (behavior == StopBehavior::StopEmittingAndClear) system.particles_.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  const Transform& placement = transform();
  const glm::vec3 origin = placement.position();
  const glm::vec3 velocity = placement.forward() * startSpeed_;
  for (int i = 0; i < count && particleCount() < maxParticles_; ++i) {
    particles_.push_back({origin, velocity, startLifetime_, startLifetime_});
  }
}

int ParticleSystem::GetParticles(std::vector<Particle>& buffer) const {
  buffer = particles_;
  return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& buffer, int count) {
  // Keeps the range inside the buffer: a count of 12 for 5 particles copies 5, a negative one
  // copies none.
  count = std::clamp(count, 0, static_cast<int>(buffer.size()));
  particles_.assign(buffer.begin(), buffer.begin() + count);
}

void ParticleSystem::OnEnable() {
  if (playOnAwake_) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false, StopBehavior::StopEmittingAndClear); }

void ParticleSystem::Update() { Simulate(Runtime::Current().time().deltaTime); }

void ParticleSystem::Simulate(double deltaTime) {
  if (state_ == State::Paused) return;
  const float step = static_cast<float>(deltaTime);
  for (Particle& particle : particles_) {
    particle.remainingLifetime -= step;
    particle.position += particle.velocity * step;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });
  if (state_ != State::Playing) return;

  double emitting = deltaTime;
  time_ += deltaTime;
  if (time_ + TimeState::kTimeEpsilon >= duration_) {
    if (loop_) {
      // Drops whole cycles, so a long step keeps its place: with a duration of 5, a time of 12
      // becomes 2.
      time_ = std::max(0.0, time_ - duration_ * std::floor((time_ + TimeState::kTimeEpsilon) / duration_));
    } else {
      // Only the part of the step before the end emits: from 4.9 of 5 seconds, a step of 0.2 emits
      // for 0.1.
      emitting -= time_ - duration_;
      state_ = State::Stopped;
      time_ = 0.0;
    }
  }
  emissionDebt_ += std::max(0.0, emitting) * emissionRate_;
  // Emits whole particles and carries the rest over, so short steps add up: 10 per second over
  // 0.25 seconds gives 2.5, so 2 now and 0.5 kept. The epsilon lets a sum just short of a whole
  // number count as whole.
  const double whole = std::floor(emissionDebt_ + TimeState::kTimeEpsilon);
  emissionDebt_ = std::max(0.0, emissionDebt_ - whole);
  // Emitting after the ageing pass means new particles first move on the next step.
  Emit(static_cast<int>(whole));
}

}  // namespace engine

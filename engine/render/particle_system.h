#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  float remainingLifetime = 0.0f;
  float startLifetime = 0.0f;
};

// A particle effect as data: a play cycle of `duration` seconds (looping or once) that emits
// particles at a rate from the object's position along its forward axis; particles move and age
// in scaled time. An object shown with playOnAwake plays from the start, and hiding it stops and
// clears it, so hiding and showing an effect object in one frame restarts its effect.
class ParticleSystem : public Component {
 public:
  enum class StopBehavior { StopEmitting, StopEmittingAndClear };

  ParticleSystem() = default;
  // Copies the settings; the copy starts stopped and empty.
  ParticleSystem(const ParticleSystem& other);

  float duration() const { return duration_; }
  void set_duration(float seconds);
  bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }
  bool playOnAwake() const { return playOnAwake_; }
  void set_playOnAwake(bool play) { playOnAwake_ = play; }
  float emissionRate() const { return emissionRate_; }
  void set_emissionRate(float perSecond) { emissionRate_ = perSecond; }
  float startLifetime() const { return startLifetime_; }
  void set_startLifetime(float seconds) { startLifetime_ = seconds; }
  float startSpeed() const { return startSpeed_; }
  void set_startSpeed(float speed) { startSpeed_ = speed; }
  int maxParticles() const { return maxParticles_; }
  void set_maxParticles(int count) { maxParticles_ = count; }

  // From the start when stopped, on from where it was when paused; nothing when playing.
  // withChildren: the systems on active objects below too.
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  // Emission ends; live particles age out unless cleared. The next Play starts afresh.
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  // Removes the live particles.
  void Clear(bool withChildren = true);
  // Emits at once, playing or not, up to maxParticles.
  void Emit(int count);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  // Seconds into the current play cycle.
  float time() const { return static_cast<float>(time_); }

  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Copies the live particles into `buffer` (resized to fit); returns their number.
  int GetParticles(std::vector<Particle>& buffer) const;
  // Replaces the live particles with the first `count` of `buffer`.
  void SetParticles(const std::vector<Particle>& buffer, int count);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  enum class State { Stopped, Playing, Paused };

  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& apply);
  void Simulate(double deltaTime);

  float duration_ = 5.0f;
  bool loop_ = true;
  bool playOnAwake_ = true;
  float emissionRate_ = 10.0f;
  float startLifetime_ = 5.0f;
  float startSpeed_ = 5.0f;
  int maxParticles_ = 1000;

  State state_ = State::Stopped;
  double time_ = 0.0;
  double emissionDebt_ = 0.0;
  std::vector<Particle> particles_;
};

}  // namespace engine

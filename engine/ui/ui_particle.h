#pragma once

#include "engine/ui/graphic.h"

namespace engine {

// A particle effect drawn among the UI (a smoke puff). Play runs it from the start for its
// duration of scaled time, or until Stop when it loops; hiding its object stops it.
class UIParticle : public Graphic {
 public:
  UIParticle() = default;
  // A copy does not inherit a running effect.
  UIParticle(const UIParticle& other);

  float duration() const { return duration_; }
  void set_duration(float seconds) { duration_ = seconds; }
  bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }
  bool playOnEnable() const { return playOnEnable_; }
  void set_playOnEnable(bool play) { playOnEnable_ = play; }

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds since the last Play.
  float time() const { return time_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float duration_ = 1.0f;
  bool loop_ = false;
  bool playOnEnable_ = false;
  bool playing_ = false;
  float time_ = 0.0f;
};

}  // namespace engine

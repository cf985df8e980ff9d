#pragma once

#include "engine/audio/audio_output.h"
#include "engine/core/component.h"
#include "engine/resources/audio_clip.h"

namespace engine {

// Plays a clip on its object, headless: playback runs over scaled game time (time scale 0 holds
// it) at `pitch` times normal speed, and ends after the clip's length unless it loops. A muted
// source plays on silently. Every Play and Stop call, and every change of mute, goes to the
// runtime's AudioOutput; so does the stop of a playing source by disabling, deactivating or
// destroying it, or by changing its clip.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  // A copy has the same settings and starts silent.
  AudioSource(const AudioSource& other);

  const AudioClipPtr& clip() const { return clip_; }
  void set_clip(AudioClipPtr clip);
  bool loop() const { return loop_; }
  void set_loop(bool loop);
  bool mute() const { return mute_; }
  void set_mute(bool mute);
  // Clamped to 0..1.
  float volume() const { return volume_; }
  void set_volume(float volume);
  // A pitch of 0 or below holds playback where it is.
  float pitch() const { return pitch_; }
  void set_pitch(float pitch);
  // Plays the clip whenever the source is enabled; off by default.
  bool playOnAwake() const { return playOnAwake_; }
  void set_playOnAwake(bool play) { playOnAwake_ = play; }

  // From the start, also when already playing. Without a clip nothing plays; on a disabled or
  // inactive source nothing plays and a warning is logged.
  void Play();
  void Stop();
  bool isPlaying() const;
  // Seconds into the clip; 0 when not playing.
  float time() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  double Played() const;    // seconds of the clip played since Play, loops counted whole
  double Position() const;  // Played() wrapped into the clip for a looping source
  void Rebase();            // restarts the clock from the current position (speed or loop change)
  void StopIfPlaying();
  void Record(AudioEventKind kind) const;

  AudioClipPtr clip_;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool playing_ = false;     // Play ran and no stop since; isPlaying also checks the length
  double clockStart_ = 0.0;  // scaled game time at the last Play or rebase
  double playedAtStart_ = 0.0;
};

}  // namespace engine

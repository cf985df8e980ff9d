#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/time_state.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_),
      volume_(other.volume_),
      pitch_(other.pitch_) {}

void AudioSource::set_clip(AudioClipPtr clip) {
  StopIfPlaying();
  clip_ = std::move(clip);
}

void AudioSource::set_loop(bool loop) {
  Rebase();
  loop_ = loop;
}

void AudioSource::set_mute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  Record(mute ? AudioEventKind::Mute : AudioEventKind::Unmute);
}

void AudioSource::set_volume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::set_pitch(float pitch) {
  Rebase();
  pitch_ = pitch;
}

void AudioSource::Play() {
  ThrowIfDestroyed("AudioSource.Play");
  if (clip_ == nullptr) return;
  if (!isActiveAndEnabled()) {
    Log::Warning("Can not play a disabled audio source on '" + name() + "'");
    return;
  }
  playing_ = true;
  clockStart_ = Time::timeAsDouble();
  playedAtStart_ = 0.0;
  Record(AudioEventKind::Play);
}

void AudioSource::Stop() {
  ThrowIfDestroyed("AudioSource.Stop");
  Record(AudioEventKind::Stop);
  playing_ = false;
}

bool AudioSource::isPlaying() const {
  if (!playing_ || clip_ == nullptr) return false;
  return loop_ || Played() < clip_->length - TimeState::kTimeEpsilon;
}

float AudioSource::time() const { return isPlaying() ? static_cast<float>(Position()) : 0.0f; }

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_ != nullptr) Play();
}

void AudioSource::OnDisable() { StopIfPlaying(); }

double AudioSource::Played() const {
  return playedAtStart_ + (Time::timeAsDouble() - clockStart_) * std::max(pitch_, 0.0f);
}

double AudioSource::Position() const {
  const double played = Played();
  if (!loop_ || clip_->length <= 0.0f) return played;
  return std::fmod(played, static_cast<double>(clip_->length));
}

void AudioSource::Rebase() {
  if (!playing_) return;
  if (!isPlaying()) {
    playing_ = false;  // ended already: a later loop or pitch change must not bring it back
    return;
  }
  playedAtStart_ = Position();
  clockStart_ = Time::timeAsDouble();
}

void AudioSource::StopIfPlaying() {
  if (isPlaying()) Record(AudioEventKind::Stop);
  playing_ = false;
}

void AudioSource::Record(AudioEventKind kind) const {
  AudioOutput::Current().Record(name(), clip_ != nullptr ? clip_->name : "", kind);
}

}  // namespace engine

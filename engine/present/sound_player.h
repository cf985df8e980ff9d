#pragma once

#include <cstdint>
#include <vector>

#include "engine/present/sound_mixer.h"

namespace engine {

// The current runtime's audio sources heard through the default audio device: each playing,
// unmuted source plays its clip's placeholder sound from where the source is in its clip, a
// looping one loops, and a muted or stopped source is silent. Without an audio device it stays
// silent and the game runs on.
class SoundPlayer {
 public:
  static constexpr int kSampleRate = 48000;

  SoundPlayer();
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Once a frame, after the step.
  void Update();

  bool hasDevice() const { return device_ != 0; }
  const SoundMixer& mixer() const { return mixer_; }

 private:
  SoundMixer mixer_{kSampleRate};
  std::uint32_t device_ = 0;
  std::vector<VoiceRequest> audible_;
};

}  // namespace engine

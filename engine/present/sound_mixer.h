#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What one audible source plays this frame.
struct VoiceRequest {
  const void* source = nullptr;  // identifies the source from frame to frame
  std::string clip;
  float clipLength = 0.0f;
  bool loop = false;
  float volume = 1.0f;
  float pitch = 1.0f;
  float time = 0.0f;  // seconds into the clip
};

// Mixes the placeholder sounds of the audible sources into mono samples. The game thread tells
// it once a frame which sources are audible (Sync); the audio device's thread pulls samples
// (Mix). A source plays from where it is in its clip; it is heard again from the start when its
// time goes back (played anew); a source no longer audible (stopped, muted, gone) falls silent.
class SoundMixer {
 public:
  explicit SoundMixer(int sampleRate) : sampleRate_(sampleRate) {}

  void Sync(const std::vector<VoiceRequest>& audible);
  // Writes `count` samples.
  void Mix(float* out, int count);

  int sampleRate() const { return sampleRate_; }
  // Voices still sounding.
  int playingCount() const;

 private:
  using Samples = std::shared_ptr<const std::vector<float>>;
  struct Voice {
    Samples samples;
    double position = 0.0;  // in samples
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool finished = false;  // played to its end; stays until its source stops, so it is not heard twice
    float lastTime = 0.0f;
  };

  Samples SoundFor(const VoiceRequest& request);

  int sampleRate_;
  mutable std::mutex mutex_;
  std::map<const void*, Voice> voices_;
  std::map<std::pair<std::string, bool>, Samples> sounds_;
};

}  // namespace engine

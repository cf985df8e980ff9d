/*
 * Keeps one voice per audible source and adds the voices up into the caller's buffer. Sync brings
 * the voices in line with the frame's requests and Mix moves them forward, both under mutex_. The
 * sound cache is used by Sync alone, outside that lock, so Sync has to stay on one thread. Voices
 * and cache share the same constant sample buffers.
 */
#include "engine/present/sound_mixer.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/present/placeholder_sound.h"

namespace engine {

namespace {
// A source's time that went back by more than this was played anew.
constexpr float kRestartSlack = 0.01f;
}  // namespace

SoundMixer::Samples SoundMixer::SoundFor(const VoiceRequest& request) {
  // The loop flag is part of the key because one clip name gives a different sound when looped.
  auto key = std::make_pair(request.clip, request.loop);
  auto it = sounds_.find(key);
  if (it == sounds_.end()) {
    auto samples = std::make_shared<const std::vector<float>>(
        PlaceholderSound(request.clip, request.clipLength, request.loop, sampleRate_));
    it = sounds_.emplace(std::move(key), std::move(samples)).first;
  }
  return it->second;
}

void SoundMixer::Sync(const std::vector<VoiceRequest>& audible) {
  std::set<const void*> heard;
  // Sounds are generated outside the lock, so the device never waits for them.
  std::vector<Samples> samples;
  samples.reserve(audible.size());
  for (const VoiceRequest& request : audible) samples.push_back(SoundFor(request));

  std::lock_guard lock(mutex_);
  for (std::size_t i = 0; i < audible.size(); ++i) {
    const VoiceRequest& request = audible[i];
    heard.insert(request.source);
    auto [it, added] = voices_.try_emplace(request.source);
    Voice& voice = it->second;
    // Loops are left out since their time falls back whenever they wrap. For the rest, going from
    // 0.50 to 0.495 is jitter, while 0.50 to 0.0 is a restart.
    const bool playedAnew = !added && !request.loop && request.time < voice.lastTime - kRestartSlack;
    // In all other cases the voice keeps its own position, because resetting it each frame from
    // the request's time would be heard as jumps.
    if (added || playedAnew || voice.samples != samples[i]) {
      voice.samples = samples[i];
      voice.position = static_cast<double>(request.time) * sampleRate_;
      // A source can be further into its clip than the generated sound lasts; such a voice starts
      // out finished.
      voice.finished = !request.loop && voice.position >= static_cast<double>(voice.samples->size());
    }
    voice.volume = request.volume;
    // A negative pitch would move the position below zero, outside the samples.
    voice.pitch = std::max(request.pitch, 0.0f);
    voice.loop = request.loop;
    voice.lastTime = request.time;
  }
  std::erase_if(voices_, [&](const auto& item) { return !heard.contains(item.first); });
}

void SoundMixer::Mix(float* out, int count) {
  std::fill(out, out + count, 0.0f);
  std::lock_guard lock(mutex_);
  for (auto& [source, voice] : voices_) {
    const std::vector<float>& samples = *voice.samples;
    if (voice.finished || samples.empty()) continue;
    const double size = static_cast<double>(samples.size());
    for (int i = 0; i < count; ++i) {
      if (voice.position >= size) {
        if (!voice.loop) {
          voice.finished = true;
          break;
        }
        // Keeps the overshoot, so a position of 100.5 in 100 samples goes on at 0.5.
        voice.position = std::fmod(voice.position, size);
      }
      out[i] += voice.volume * samples[static_cast<std::size_t>(voice.position)];
      voice.position += voice.pitch;
    }
  }
  // Clamped only after the voices are summed, so opposite peaks can still cancel out.
  for (int i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

int SoundMixer::playingCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const auto& item) { return !item.second.finished; }));
}

}  // namespace engine

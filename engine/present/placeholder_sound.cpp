/*
 * Turns a clip's name into mono samples by arithmetic alone. The name is hashed once, and the bits
 * of that hash pick either the pitch and glide of a single decaying tone or the root and notes of
 * a phrase, depending on whether the clip loops. Nothing is stored between calls and nothing is
 * random, so equal arguments give equal samples.
 */
#include "engine/present/placeholder_sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

namespace {

std::uint32_t Hash(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kEffectSeconds = 1.0f;
constexpr float kMusicSeconds = 8.0f;
constexpr float kVolume = 0.25f;

std::vector<float> Effect(std::uint32_t hash, float length, int rate) {
  // A length of zero or less falls back to 0.3 s; otherwise 4 s is cut to 1 s and 0.01 s is raised
  // to 0.05 s.
  const float seconds = std::clamp(length > 0.0f ? length : 0.3f, 0.05f, kEffectSeconds);
  const float pitch = 300.0f + static_cast<float>(hash % 900u);                // 300..1200 Hz
  const float glide = (static_cast<float>((hash >> 10) % 200u) - 100.0f) / 100.0f;  // -1..1 octaves over the sound
  std::vector<float> samples(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
  float phase = 0.0f;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    const float progress = t / seconds;
    // The phase is summed step by step because the pitch changes with each sample; with a glide of
    // 1 the frequency has doubled by the end.
    phase += kTwoPi * pitch * std::exp2(glide * progress) / static_cast<float>(rate);
    // The tone rises over 1/400 s and decays to exp(-5), under one percent, so neither end clicks.
    const float envelope = std::min(1.0f, t * 400.0f) * std::exp(-5.0f * progress);
    samples[i] = kVolume * envelope * (0.7f * std::sin(phase) + 0.3f * std::sin(2.0f * phase));
  }
  return samples;
}

// Four notes of a pentatonic scale per bar, chosen by the name; whole cycles per note, so the
// loop has no click.
std::vector<float> Music(std::uint32_t hash, float length, int rate) {
  const float seconds = std::clamp(length > 0.0f ? length : kMusicSeconds, 2.0f, kMusicSeconds);
  constexpr float kScale[] = {0.0f, 2.0f, 4.0f, 7.0f, 9.0f, 12.0f};
  constexpr int kNotes = 8;
  const float root = 196.0f * std::exp2(static_cast<float>(hash % 5u) / 12.0f);
  // Rounded down to whole samples, so the buffer is an exact multiple of eight notes and the loops
  // below fill all of it.
  const std::size_t noteSamples = static_cast<std::size_t>(seconds / kNotes * static_cast<float>(rate));
  std::vector<float> samples(noteSamples * kNotes);
  for (int note = 0; note < kNotes; ++note) {
    const float semitones = kScale[(hash >> (note * 3)) % 6u];
    const float frequency = root * std::exp2(semitones / 12.0f);
    for (std::size_t i = 0; i < noteSamples; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(rate);
      const float progress = static_cast<float>(i) / static_cast<float>(noteSamples);
      // Each note fades in over its first twentieth and out over its last, which keeps the joins
      // between notes and at the loop point quiet.
      const float envelope = std::min(1.0f, progress * 20.0f) * std::min(1.0f, (1.0f - progress) * 20.0f);
      samples[static_cast<std::size_t>(note) * noteSamples + i] =
          0.5f * kVolume * envelope * std::sin(kTwoPi * frequency * t);
    }
  }
  return samples;
}

}  // namespace

std::vector<float> PlaceholderSound(std::string_view clipName, float clipLength, bool looping, int sampleRate) {
  const std::uint32_t hash = Hash(clipName);
  return looping ? Music(hash, clipLength, sampleRate) : Effect(hash, clipLength, sampleRate);
}

}  // namespace engine

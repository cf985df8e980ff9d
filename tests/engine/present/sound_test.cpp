/*
 * Checks sound without an audio device by asking the mixer for samples and measuring them. The
 * tests go from the generated placeholder sounds, through the mixer that is synced with a list of
 * wanted voices, to the player that draws up such a list from the runtime's audio sources. Each
 * sync states the whole set of voices wanted now, so leaving a source out silences it.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/present/placeholder_sound.h"
#include "engine/present/sound_mixer.h"
#include "engine/present/sound_player.h"

namespace {

// A low rate keeps the buffers small and the counts easy to read: 400 samples are 0.05 seconds,
// 8000 a whole second.
constexpr int kRate = 8000;

// Returns the highest absolute sample, 0 for silence. Mixing also moves the voices on by count
// samples, so some tests call this only to let time pass.
float Loudness(engine::SoundMixer& mixer, int count) {
  std::vector<float> out(static_cast<std::size_t>(count));
  mixer.Mix(out.data(), count);
  float peak = 0.0f;
  for (float sample : out) peak = std::max(peak, std::abs(sample));
  return peak;
}

engine::VoiceRequest Playing(const void* source, const char* clip, float time, bool loop = false) {
  return {source, clip, 0.5f, loop, 1.0f, 1.0f, time};
}

TEST(PlaceholderSoundTest, EachClipNameHasItsOwnSteadySound) {
  // The sound depends on nothing but its arguments: the same call gives equal samples, another
  // name different ones.
  const auto click = engine::PlaceholderSound("Click", 0.3f, false, kRate);
  EXPECT_EQ(click, engine::PlaceholderSound("Click", 0.3f, false, kRate));
  EXPECT_NE(click, engine::PlaceholderSound("Hit", 0.3f, false, kRate));
  EXPECT_EQ(click.size(), static_cast<std::size_t>(0.3f * kRate));
  // A long effect is cut to a second; music loops a phrase of at most eight seconds.
  EXPECT_EQ(engine::PlaceholderSound("Victory", 5.0f, false, kRate).size(), static_cast<std::size_t>(kRate));
  const auto music = engine::PlaceholderSound("Background", 120.0f, true, kRate);
  EXPECT_LE(music.size(), static_cast<std::size_t>(8 * kRate));
  EXPECT_GT(music.size(), static_cast<std::size_t>(7 * kRate));
  // ASSERT stops at the first sample out of range instead of reporting thousands.
  for (float sample : music) ASSERT_LE(std::abs(sample), 1.0f);
}

TEST(SoundMixerTest, AudibleSourcesAreHeardUntilTheyStopOrEnd) {
  engine::SoundMixer mixer(kRate);
  // Only the addresses matter: they tell the mixer which source a voice belongs to from one sync
  // to the next.
  int effect = 0, music = 0;
  mixer.Sync({Playing(&effect, "Click", 0.0f), Playing(&music, "Background", 0.0f, true)});
  EXPECT_EQ(mixer.playingCount(), 2);
  EXPECT_GT(Loudness(mixer, 400), 0.01f);

  // The effect plays to its end once, though its source still says it plays.
  mixer.Sync({Playing(&effect, "Click", 0.45f)});
  // A full second outlasts any effect, as effects are cut to a second. The later sync at 0.49 must
  // not start it again, since its time only went forward.
  Loudness(mixer, kRate);
  mixer.Sync({Playing(&effect, "Click", 0.49f)});
  EXPECT_EQ(mixer.playingCount(), 0);
  EXPECT_EQ(Loudness(mixer, 400), 0.0f);

  // Played anew, its time went back: it is heard again.
  mixer.Sync({Playing(&effect, "Click", 0.0f)});
  EXPECT_EQ(mixer.playingCount(), 1);
  EXPECT_GT(Loudness(mixer, 400), 0.01f);

  // Muted or stopped sources are not asked for: silence.
  mixer.Sync({});
  EXPECT_EQ(Loudness(mixer, 400), 0.0f);
}

TEST(SoundMixerTest, ALoopingSourceKeepsPlayingPastItsSound) {
  engine::SoundMixer mixer(kRate);
  int music = 0;
  mixer.Sync({Playing(&music, "Background", 0.0f, true)});
  // The phrase is at most eight seconds long, so nine seconds must pass its end at least once.
  Loudness(mixer, 9 * kRate);  // longer than the placeholder phrase
  EXPECT_EQ(mixer.playingCount(), 1);
  EXPECT_GT(Loudness(mixer, kRate), 0.01f);
}

TEST(SoundPlayerTest, PlayingUnmutedSourcesAreHeardAndMutedOnesAreNot) {
  engine::Runtime runtime;
  engine::SoundPlayer player;
  auto object = engine::GameObject::Create("Audio");
  auto music = object->AddComponent<engine::AudioSource>();
  music->set_clip(std::make_shared<engine::AudioClip>(engine::AudioClip{"Background", 60.0f}));
  music->set_loop(true);
  auto effect = object->AddComponent<engine::AudioSource>();
  effect->set_clip(std::make_shared<engine::AudioClip>(engine::AudioClip{"Click", 0.2f}));

  struct Step {
    const char* what;
    std::function<void()> change;
    int heard;
  };
  // Steps build on each other. Muted music goes on playing, so when the effect ends nothing is
  // heard, and unmuting brings the music back without another Play().
  const Step steps[] = {
      {"nothing plays yet", [] {}, 0},
      {"the music plays", [&] { music->Play(); }, 1},
      {"an effect joins it", [&] { effect->Play(); }, 2},
      {"the music switch off mutes it", [&] { music->set_mute(true); }, 1},
      {"the effect ended after its length", [&] { runtime.RunFrames(20); }, 0},
      {"the music switch on", [&] { music->set_mute(false); }, 1},
      {"stopped", [&] { music->Stop(); }, 0},
  };
  for (const Step& step : steps) {
    step.change();
    // The player reads the sources after the runtime's step, so it sees both the change and the
    // time that passed.
    runtime.Step();
    player.Update();
    EXPECT_EQ(player.mixer().playingCount(), step.heard) << step.what;
  }
}

}  // namespace

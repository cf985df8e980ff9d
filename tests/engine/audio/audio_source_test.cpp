/*
 * Plays clips through one audio source and checks its playing state, its time and the events the
 * current output records. Most tests advance the runtime by a counted number of frames, so their
 * arithmetic rests on the frame length set by the fixture. Plays, stops and mute changes leave
 * events; a clip that runs out by itself leaves none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "tests/support/log_capture.h"

namespace {

using engine::AudioEvent;
using engine::AudioEventKind;
using engine::AudioSource;

// Frames of 1/64 s: a clip of 1.25 s lasts exactly 80 frames.
class AudioSourceTest : public ::testing::Test {
 protected:
  // 1/64 is exact in binary floating point, so frame times add up without rounding error and a
  // clip ends on a predictable frame.
  AudioSourceTest() : runtime_(engine::Runtime::Options{1.0 / 64.0, 0.02}) {
    object_ = engine::GameObject::Create("AudioManager");
    source_ = object_->AddComponent<AudioSource>();
    source_->set_clip(Clip("SfxWin", 1.25f));
  }

  static engine::AudioClipPtr Clip(std::string name, float length) {
    return std::make_shared<const engine::AudioClip>(engine::AudioClip{std::move(name), length});
  }
  const std::vector<AudioEvent>& Events() { return engine::AudioOutput::Current().events(); }

  engine::Runtime runtime_;
  engine::Ref<engine::GameObject> object_;
  engine::Ref<AudioSource> source_;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthThenEnds) {
  EXPECT_FALSE(source_->playOnAwake());
  EXPECT_FALSE(source_->isPlaying());
  runtime_.Step();
  source_->Play();
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_EQ(source_->time(), 0.0f);
  // One frame before the end the time is 79/64 s, about 1.234. The next step reaches 1.25, which
  // ends playback and resets the time to 0.
  runtime_.RunFrames(79);
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_FLOAT_EQ(source_->time(), 79.0f / 64.0f);
  runtime_.Step();
  EXPECT_FALSE(source_->isPlaying());
  EXPECT_EQ(source_->time(), 0.0f);
  // Frame 1, because one step ran before Play. The natural end adds no Stop event.
  EXPECT_EQ(Events(), (std::vector<AudioEvent>{{"AudioManager", "SfxWin", AudioEventKind::Play, 1}}));
}

TEST_F(AudioSourceTest, TimeScaleZeroHoldsPlayback) {
  source_->Play();
  runtime_.RunFrames(40);
  engine::Time::SetTimeScale(0.0f);
  runtime_.RunFrames(500);
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_FLOAT_EQ(source_->time(), 40.0f / 64.0f);
  engine::Time::SetTimeScale(1.0f);
  // The 500 held frames add nothing: 40 + 39 makes 79, so the clip ends on the step after.
  runtime_.RunFrames(39);
  EXPECT_TRUE(source_->isPlaying());
  runtime_.Step();
  EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheStart) {
  source_->Play();
  runtime_.RunFrames(60);
  source_->Play();
  EXPECT_EQ(source_->time(), 0.0f);
  runtime_.RunFrames(79);
  EXPECT_TRUE(source_->isPlaying());
  runtime_.Step();
  EXPECT_FALSE(source_->isPlaying());
  EXPECT_EQ(engine::AudioOutput::Current().Count(AudioEventKind::Play, "SfxWin"), 2);
}

TEST_F(AudioSourceTest, ALoopingSourceKeepsPlayingUntilItsLoopIsTurnedOff) {
  source_->set_loop(true);
  source_->Play();
  // Three full passes plus 16 frames, so the time wraps to 16/64 s. With looping off, 63 more
  // frames bring the pass to 79 of 80.
  runtime_.RunFrames(80 * 3 + 16);
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_FLOAT_EQ(source_->time(), 16.0f / 64.0f);
  source_->set_loop(false);  // the current pass plays to its end
  runtime_.RunFrames(63);
  EXPECT_TRUE(source_->isPlaying());
  runtime_.Step();
  EXPECT_FALSE(source_->isPlaying());
  source_->set_loop(true);  // an ended sound stays ended
  EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, PitchScalesThePlaybackSpeed) {
  source_->set_pitch(2.0f);
  source_->Play();
  // 20 frames at double pitch use up 40 frames' worth of clip. The other 40 run at normal speed:
  // 39, then the final step.
  runtime_.RunFrames(20);
  EXPECT_FLOAT_EQ(source_->time(), 40.0f / 64.0f);
  source_->set_pitch(1.0f);
  runtime_.RunFrames(39);
  EXPECT_TRUE(source_->isPlaying());
  runtime_.Step();
  EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, StopEndsPlaybackAndIsRecorded) {
  source_->Play();
  runtime_.RunFrames(10);
  source_->Stop();
  EXPECT_FALSE(source_->isPlaying());
  EXPECT_EQ(source_->time(), 0.0f);
  EXPECT_EQ(Events().back(), (AudioEvent{"AudioManager", "SfxWin", AudioEventKind::Stop, 10}));
}

TEST_F(AudioSourceTest, MuteChangesAreRecordedAndAMutedSourcePlaysOn) {
  source_->set_mute(false);
  source_->set_mute(true);
  // Setting the value already held records nothing, as with the first call on an unmuted source.
  source_->set_mute(true);
  source_->Play();
  EXPECT_TRUE(source_->isPlaying());
  source_->set_mute(false);
  std::vector<AudioEventKind> kinds;
  for (const AudioEvent& event : Events()) kinds.push_back(event.kind);
  EXPECT_EQ(kinds, (std::vector<AudioEventKind>{AudioEventKind::Mute, AudioEventKind::Play, AudioEventKind::Unmute}));
}

TEST_F(AudioSourceTest, DisablingDeactivatingOrDestroyingStopsAPlayingSource) {
  source_->Play();
  source_->set_enabled(false);
  EXPECT_FALSE(source_->isPlaying());
  // playOnAwake is off, so enabling the source again does not restart it.
  source_->set_enabled(true);
  EXPECT_FALSE(source_->isPlaying());
  source_->Play();
  object_->SetActive(false);
  EXPECT_FALSE(source_->isPlaying());
  object_->SetActive(true);
  source_->Play();
  engine::Destroy(object_);
  // Gives Destroy a frame to take effect, which yields the third Stop after those from disabling
  // and deactivating.
  runtime_.Step();
  EXPECT_EQ(engine::AudioOutput::Current().Count(AudioEventKind::Stop, "SfxWin"), 3);
  EXPECT_EQ(engine::AudioOutput::Current().Count(AudioEventKind::Play, "SfxWin"), 3);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
  source_->Play();
  source_->set_clip(Clip("SfxGo", 0.5f));
  EXPECT_FALSE(source_->isPlaying());
  source_->Play();
  // Index 0 is the first Play. The Stop at index 1 carries the old clip's name, although setting
  // the new clip caused it.
  EXPECT_EQ(Events().at(1).clip, "SfxWin");
  EXPECT_EQ(Events().at(1).kind, AudioEventKind::Stop);
  EXPECT_EQ(Events().at(2).clip, "SfxGo");
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnAnInactiveObject) {
  testing_support::LogCapture log;
  source_->set_clip(nullptr);
  source_->Play();
  EXPECT_FALSE(source_->isPlaying());
  source_->set_clip(Clip("SfxGo", 0.5f));
  object_->SetActive(false);
  source_->Play();
  EXPECT_FALSE(source_->isPlaying());
  EXPECT_TRUE(Events().empty());
  // The call on the inactive object logs this; the one without a clip does not.
  EXPECT_EQ(log.Count("Can not play a disabled audio source"), 1);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabledAndACopyStartsSilent) {
  source_->set_playOnAwake(true);
  source_->set_loop(true);
  // Above the upper limit: the copy below reads back 1.0.
  source_->set_volume(1.5f);
  source_->Play();
  source_->set_enabled(false);
  // Playback starts here through playOnAwake; activating the copy below starts it the same way.
  source_->set_enabled(true);
  EXPECT_TRUE(source_->isPlaying());

  object_->SetActive(false);
  auto copy = engine::Instantiate(object_);
  auto copiedSource = copy->GetComponent<AudioSource>();
  EXPECT_FALSE(copiedSource->isPlaying());  // inactive like its original
  EXPECT_TRUE(copiedSource->loop());
  EXPECT_EQ(copiedSource->volume(), 1.0f);
  copy->SetActive(true);
  EXPECT_TRUE(copiedSource->isPlaying());
}

TEST_F(AudioSourceTest, ADestroyedSourceRefusesToPlay) {
  // Holding a reference does not keep the component usable: after the step, playing through it
  // throws.
  engine::Destroy(source_);
  runtime_.Step();
  EXPECT_THROW(source_->Play(), engine::DestroyedObjectError);
}

}  // namespace

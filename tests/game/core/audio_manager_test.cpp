/*
 * Checks the audio manager's start-up, its music and effect switches, its operations by name, and
 * the component that gives buttons a click sound. The fixture writes clip files to a scratch asset
 * folder, and the manager then loads one effect per frame, so `StartedManager` steps 15 frames
 * before handing it over. Tests flip switches in the shared user settings and observe the outcome
 * through `sfxDictionary`, the recorded Play events and captured log lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "game/core/assign_sound_to_all_button.h"
#include "game/core/audio_manager.h"
#include "game/data/user_local_data.h"
#include "tests/game/scratch_assets.h"
#include "tests/support/log_capture.h"

namespace {

using engine::AudioEventKind;
using engine::AudioOutput;
using Manager::AudioManager;

// The manager must load the effects in this order: the entry at index n appears in frame n + 1.
// "SfxButton" at index 6 is therefore there after frame 7.
const std::vector<std::string> kEffectOrder = {
    "SfxSword", "SfxTrophyRoadOn", "SfxUpgrade", "SfxEatItem", "SfxDie",  "SfxSlashHit", "SfxButton",  "SfxLevelUp",
    "SfxLose",  "SfxWin",          "SfxReady",   "SfxGo",      "SfxBomb", "SfxFireBomb", "SfxOpenChest"};

class AudioManagerTest : public ::testing::Test {
 protected:
  // The clips must be on disk before a manager is created, since its start-up reads them. A test
  // that needs one missing deletes it first.
  void SetUp() override {
    assets_.Write("Audio/Music/SfxBackground.clip.json", R"({"length":60})");
    for (const auto& name : kEffectOrder) assets_.Write("Audio/Sound/" + name + ".clip.json", R"({"length":1.5})");
  }

  // Returns a reference into the shared settings, so a write here is what the manager reads next.
  // The flags are negative: true means switched off.
  static Data::GameSettingData& Switches() { return Data::UserLocalData::Instance().SettingData; }
  engine::Ref<AudioManager> CreateManager() {
    return engine::GameObject::Create("ScreenRoot")->AddComponent<AudioManager>();
  }
  // Steps until the start-up has loaded every effect and applied the switches.
  engine::Ref<AudioManager> StartedManager() {
    auto manager = CreateManager();
    runtime_.RunFrames(15);
    return manager;
  }
  int Plays(const std::string& clip) const { return AudioOutput::Current().Count(AudioEventKind::Play, clip); }

  // Declared before the runtime, so the scratch folder is set up first and outlives it.
  game_data_testing::ScratchAssets assets_;
  engine::Runtime runtime_;
};

TEST_F(AudioManagerTest, StartUpPlaysTheMusicThenLoadsOneEffectPerFrameInOrder) {
  testing_support::LogCapture log;
  auto manager = CreateManager();
  // ASSERT stops the test here if there is no music, because the next lines dereference it.
  ASSERT_TRUE(manager->musicBG);
  EXPECT_TRUE(manager->musicBG->isPlaying());
  EXPECT_TRUE(manager->musicBG->loop());
  EXPECT_EQ(manager->currentMusicBackGroundName, "SfxBackground");
  EXPECT_TRUE(manager->sfxDictionary.empty());

  for (std::size_t frame = 1; frame <= kEffectOrder.size(); ++frame) {
    manager->PlaySFXByName("SfxButton");  // a click during the start-up
    runtime_.Step();
    ASSERT_EQ(manager->sfxDictionary.size(), frame);
    EXPECT_TRUE(manager->sfxDictionary.contains(kEffectOrder[frame - 1])) << kEffectOrder[frame - 1];
  }
  // The clicks of frames 1 to 7 came before "SfxButton" was loaded at the end of frame 7.
  EXPECT_EQ(log.Count("Play fail, SFX SfxButton not exist"), 7);
  // Of the 15 clicks, 7 came too early; the other 8 each count as a play, even while the sound is
  // still running.
  EXPECT_EQ(Plays("SfxButton"), 8);
  // Extra frames must neither load an effect twice nor start the music again.
  runtime_.RunFrames(5);
  EXPECT_EQ(manager->sfxDictionary.size(), kEffectOrder.size());
  EXPECT_EQ(Plays("SfxBackground"), 1);
}

TEST_F(AudioManagerTest, SwitchesAreAppliedAtTheEndOfTheStartUp) {
  Switches().IsMusicNotActive = true;
  auto manager = CreateManager();
  // The music switch already applies at creation, before a frame has run.
  EXPECT_TRUE(manager->musicBG->mute());
  runtime_.RunFrames(3);
  Switches().IsMusicNotActive = false;
  Switches().IsSoundNotActive = true;
  // Frames 4 to 15 finish the start-up, which reads the switches again, so values changed midway
  // win over those at creation.
  runtime_.RunFrames(12);
  EXPECT_FALSE(manager->musicBG->mute());
  for (const auto& [name, source] : manager->sfxDictionary) EXPECT_TRUE(source->mute()) << name;
}

TEST_F(AudioManagerTest, EffectsSwitchedOffPlayNothingAndLogNothing) {
  auto manager = StartedManager();
  Switches().IsSoundNotActive = true;
  testing_support::LogCapture log;
  manager->PlaySFXByName("SfxWin");
  // With effects off, the switch is asked before the name is looked up, so even an unknown name
  // gives no warning.
  manager->PlaySFXByName("NoSuchSound");
  EXPECT_EQ(Plays("SfxWin"), 0);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(AudioManagerTest, PlayingAnEffectThatIsStillSoundingRestartsIt) {
  auto manager = StartedManager();
  manager->PlaySFXByName("SfxWin");
  // 30 frames are about half a second of a 1.5 s clip, so the effect is still sounding when it is
  // played again.
  runtime_.RunFrames(30);
  const auto& win = manager->sfxDictionary.at("SfxWin");
  EXPECT_GT(win->time(), 0.4f);
  manager->PlaySFXByName("SfxWin");
  EXPECT_EQ(win->time(), 0.0f);
  EXPECT_TRUE(win->isPlaying());
  EXPECT_FALSE(win->loop());
  EXPECT_EQ(Plays("SfxWin"), 2);
}

TEST_F(AudioManagerTest, TheMusicSwitchMutesTheRunningMusicAtOnce) {
  auto manager = StartedManager();
  Switches().IsMusicNotActive = true;
  manager->SetMusicStatusToUserLocalData();
  EXPECT_TRUE(manager->musicBG->mute());
  // Muting leaves the music running; the single Play event at the end shows that unmuting did not
  // restart it.
  EXPECT_TRUE(manager->musicBG->isPlaying());
  Switches().IsMusicNotActive = false;
  manager->SetMusicStatusToUserLocalData();
  EXPECT_FALSE(manager->musicBG->mute());
  EXPECT_EQ(Plays("SfxBackground"), 1);
}

TEST_F(AudioManagerTest, AMissingMusicClipLeavesTheRestOfTheStartUpWorking) {
  std::filesystem::remove(engine::Resources::Root() / "Audio/Music/SfxBackground.clip.json");
  Switches().IsSoundNotActive = true;
  auto manager = StartedManager();
  // Without the clip the music reference stays empty, and the calls below must cope with that.
  EXPECT_FALSE(manager->musicBG);
  EXPECT_EQ(manager->currentMusicBackGroundName, "");
  EXPECT_EQ(manager->sfxDictionary.size(), kEffectOrder.size());
  for (const auto& [name, source] : manager->sfxDictionary) EXPECT_TRUE(source->mute()) << name;
  Switches().IsMusicNotActive = true;
  EXPECT_NO_THROW(manager->PrepareSettingStatusByUserLocalData());
  EXPECT_NO_THROW(manager->ChangeMusic("Other"));
}

TEST_F(AudioManagerTest, AMissingEffectClipLeavesThatEffectUnloaded) {
  std::filesystem::remove(engine::Resources::Root() / "Audio/Sound/SfxBomb.clip.json");
  auto manager = StartedManager();
  EXPECT_EQ(manager->sfxDictionary.size(), kEffectOrder.size() - 1);
  // Capture starts after the start-up, so the exact comparison sees only the warning from playing
  // the effect.
  testing_support::LogCapture log;
  manager->PlaySFXByName("SfxBomb");
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{"Play fail, SFX SfxBomb not exist"});
}

TEST_F(AudioManagerTest, OfferedOperationsByName) {
  auto manager = StartedManager();
  testing_support::LogCapture log;
  manager->LoopSFXByName("Nope");
  manager->StopSFXByName("Nope");
  manager->RaiseSoundPitch("Nope");
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{"Play fail, SFX Nope not exist", "Stop fail, SFX Nope not exist",
                                      "Raise Pitch fail, SFX Nope not exist"}));

  Switches().IsSoundNotActive = true;  // looping does not ask the switch
  manager->LoopSFXByName("SfxGo");
  const auto go = manager->sfxDictionary.at("SfxGo");  // a copy: the map entry goes with ClearAllSFX
  EXPECT_TRUE(go->loop());
  EXPECT_TRUE(go->isPlaying());
  manager->RaiseSoundPitch("SfxGo");
  EXPECT_EQ(go->pitch(), 3.0f);
  manager->StopSFXByName("SfxGo");
  EXPECT_FALSE(go->isPlaying());

  manager->ClearAllSFX();
  EXPECT_TRUE(manager->sfxDictionary.empty());
  // The sources are gone by the end of the next frame, and a reference still held to one then
  // tests false.
  runtime_.Step();
  EXPECT_FALSE(go);
}

TEST_F(AudioManagerTest, EveryButtonBelowGetsTheClickSoundOnce) {
  // The returned reference is dropped on purpose: the click sound has to find the manager without
  // the test passing it along.
  StartedManager();
  auto screen = engine::GameObject::Create("HomeScreen");
  auto shown = engine::GameObject::Create("BattleButton", screen->transformRef())->AddComponent<engine::Button>();
  auto hiddenObject = engine::GameObject::Create("SettingsButton", screen->transformRef());
  auto hidden = hiddenObject->AddComponent<engine::Button>();
  // Hidden before the binder is added, to show that inactive buttons are bound as well.
  hiddenObject->SetActive(false);
  auto binder = screen->AddComponent<UI::AssignSoundToAllButton>();
  binder->BindSFXToButton();  // binding again does not add a second sound

  shown->Click();
  EXPECT_EQ(Plays("SfxButton"), 1);
  hiddenObject->SetActive(true);
  hidden->Click();
  EXPECT_EQ(Plays("SfxButton"), 2);

  auto copy = engine::Instantiate(shown->gameObject(), screen->transformRef());
  copy->GetComponent<engine::Button>()->Click();
  // The count stays at 2: a button copied after the binding does not bring the click sound along.
  EXPECT_EQ(Plays("SfxButton"), 2);
}

}  // namespace

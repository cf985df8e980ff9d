/*
 * Drives the settings popup against real audio and vibration managers, with scratch clips on disk
 * and a simulated Android phone. SetUp builds the screen root, lets the audio start-up finish and
 * clears the recorded Java calls. The tests then open the popup from the home screen and click its
 * switches. Each click has to reach three places: the flag in the shared profile, the pair of
 * pictures, and the audio sources or the next vibration request. The profile flags are negative,
 * so true means switched off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "game/core/audio_manager.h"
#include "game/core/ui_manager.h"
#include "game/core/vibration.h"
#include "game/core/vibration_manager.h"
#include "game/data/user_local_data.h"
#include "game/ui/lobby/popup/open_setting_button.h"
#include "game/ui/lobby/popup/popup_templates.h"
#include "game/ui/lobby/popup/setting_popup.h"
#include "platform/vibrator/device.h"
#include "platform/vibrator/java_bridge.h"
#include "tests/game/scratch_assets.h"

namespace {

using engine::GameObject;
using engine::Ref;
using UI::Popup::Setting::SettingPopup;

// Serves twice: the fixture writes a clip for each name, and the sound test expects the manager's
// dictionary to have exactly this many entries. An effect added to the manager therefore needs its
// name here as well.
const std::vector<std::string> kEffects = {
    "SfxSword", "SfxTrophyRoadOn", "SfxUpgrade", "SfxEatItem", "SfxDie",  "SfxSlashHit", "SfxButton",  "SfxLevelUp",
    "SfxLose",  "SfxWin",          "SfxReady",   "SfxGo",      "SfxBomb", "SfxFireBomb", "SfxOpenChest"};

// One switch of the popup: its button and its two pictures.
struct SwitchParts {
  // The fixture fills these by position, so the order button, on picture, off picture must match
  // the braces in SetUp.
  Ref<engine::Button> button;
  Ref<GameObject> onImg;
  Ref<GameObject> nopeImg;
};

// The kept-alive root with the audio, vibration and screen managers, a home screen with the
// settings button, and the hidden settings popup; both pictures of each switch start shown.
class SettingPopupTest : public ::testing::Test {
 protected:
  SettingPopupTest() {
    // The clips are written in the constructor because SetUp already runs the frames that load
    // them.
    assets_.Write("Audio/Music/SfxBackground.clip.json", R"({"length":60})");
    for (const auto& name : kEffects) assets_.Write("Audio/Sound/" + name + ".clip.json", R"({"length":1.5})");
  }

  void SetUp() override {
    {
      engine::ConstructionScope scope;
      auto root = GameObject::Create("ScreenRoot");
      audio_ = root->AddComponent<Manager::AudioManager>();
      vibration_ = root->AddComponent<Manager::VibrationManager>();

      popup_ = UI::Popup::PopupTemplates::BuildSettingPopup(root->transformRef());
      music_ = {popup_->musicBtn, popup_->musicOnImg, popup_->musicNopeImg};
      sound_ = {popup_->soundBtn, popup_->soundOnImg, popup_->soundNopeImg};
      vibr_ = {popup_->vibrBtn, popup_->vibrOnImg, popup_->vibrNopeImg};

      home_ = GameObject::Create("HomeScreen", root->transformRef());
      auto opener = home_->AddComponent<UI::Popup::Setting::OpenSettingButton>();
      opener->settingBtn = GameObject::Create("Setting", home_->transformRef())->AddComponent<engine::Button>();
      settingBtn_ = opener->settingBtn;

      root->AddComponent<Manager::UIManager>()->uiScreenAndPopupList = {popup_};
    }
    runtime_.RunFrames(15);  // the audio start-up has loaded every effect
    // Drops whatever start-up sent to the vibrator, so the vibration test can read an empty list
    // as "nothing was requested since".
    platform::JavaBridge::ClearCalls();
  }

  // Returns the live profile by reference: the tests both read what a click stored and assign a
  // whole set of flags through it.
  static Data::GameSettingData& Switches() { return Data::UserLocalData::Instance().SettingData; }
  static int Plays(const std::string& clip) {
    return engine::AudioOutput::Current().Count(engine::AudioEventKind::Play, clip);
  }
  // Exactly one picture is shown, the one that matches `off`.
  static void ExpectPictures(const SwitchParts& parts, bool off, const std::string& what) {
    // The flag is inverted for one picture and not for the other, so both being shown, as they are
    // after the build, fails for either value of `off`.
    EXPECT_EQ(parts.onImg->activeSelf(), !off) << what;
    EXPECT_EQ(parts.nopeImg->activeSelf(), off) << what;
  }
  void Open() {
    // A failed ASSERT leaves this helper only; the calling test continues.
    ASSERT_TRUE(settingBtn_->Click());
    ASSERT_TRUE(popup_->owner().activeSelf());
  }

  // Members are built from top to bottom, so the phone and the asset folder exist before the
  // runtime and are released after it.
  platform::ScopedDevice phone_{platform::DeviceInfo::Android(30)};
  game_data_testing::ScratchAssets assets_;
  engine::Runtime runtime_;
  Ref<Manager::AudioManager> audio_;
  Ref<Manager::VibrationManager> vibration_;
  Ref<SettingPopup> popup_;
  Ref<GameObject> home_;
  Ref<engine::Button> settingBtn_;
  SwitchParts music_, sound_, vibr_;
};

TEST_F(SettingPopupTest, OpeningOverTheHomeScreenShowsOnePicturePerSwitchMatchingTheProfile) {
  const std::vector<Data::GameSettingData> profiles = {
      {false, false, false}, {true, false, true}, {false, true, false}, {true, true, true}};
  for (const auto& profile : profiles) {
    // Set before opening, as opening is what brings the pictures in line with the profile. From
    // the second round on they still show the previous profile, so a popup that refreshed only
    // once would fail.
    Switches() = profile;
    Open();
    EXPECT_TRUE(home_->activeSelf());
    ExpectPictures(music_, profile.IsMusicNotActive, "music");
    ExpectPictures(sound_, profile.IsSoundNotActive, "sound");
    ExpectPictures(vibr_, profile.IsVibrationInActivate, "vibration");
    ASSERT_TRUE(popup_->closeBtn->Click());
    EXPECT_FALSE(popup_->owner().activeSelf());  // at once, without a frame
  }
}

TEST_F(SettingPopupTest, TheMusicSwitchMutesThePlayingMusicAndUnmutesItWithoutARestart) {
  Open();
  ASSERT_TRUE(music_.button->Click());
  EXPECT_TRUE(Switches().IsMusicNotActive);
  EXPECT_TRUE(audio_->musicBG->mute());
  // Off means muted, not stopped: the source keeps playing, which is why switching on again needs
  // no new start.
  EXPECT_TRUE(audio_->musicBG->isPlaying());
  ExpectPictures(music_, true, "music off");

  ASSERT_TRUE(music_.button->Click());
  EXPECT_FALSE(Switches().IsMusicNotActive);
  EXPECT_FALSE(audio_->musicBG->mute());
  ExpectPictures(music_, false, "music on");
  // The single play is the one from start-up; neither click added another.
  EXPECT_EQ(Plays("SfxBackground"), 1);
  // The music switch must leave the sound flag alone.
  EXPECT_FALSE(Switches().IsSoundNotActive);
}

TEST_F(SettingPopupTest, TheSoundSwitchMutesEveryEffectAndLaterEffectsPlayNothing) {
  Open();
  ASSERT_TRUE(sound_.button->Click());
  EXPECT_TRUE(Switches().IsSoundNotActive);
  // Checked before the loops, which would pass without testing anything if the dictionary were
  // empty.
  ASSERT_EQ(audio_->sfxDictionary.size(), kEffects.size());
  for (const auto& [name, source] : audio_->sfxDictionary) EXPECT_TRUE(source->mute()) << name;
  audio_->PlaySFXByName("SfxWin");
  // Zero plays, not a muted one: with sound off the request never reaches the audio output.
  EXPECT_EQ(Plays("SfxWin"), 0);
  ExpectPictures(sound_, true, "sound off");
  EXPECT_FALSE(audio_->musicBG->mute());

  ASSERT_TRUE(sound_.button->Click());
  for (const auto& [name, source] : audio_->sfxDictionary) EXPECT_FALSE(source->mute()) << name;
  audio_->PlaySFXByName("SfxWin");
  // Only the request made after switching on counts; the earlier one is dropped, not played late.
  EXPECT_EQ(Plays("SfxWin"), 1);
}

TEST_F(SettingPopupTest, TheVibrationSwitchIsReadAtTheNextVibrationRequest) {
  Open();
  ASSERT_TRUE(vibr_.button->Click());
  EXPECT_TRUE(Switches().IsVibrationInActivate);
  ExpectPictures(vibr_, true, "vibration off");
  vibration_->Vibrating(50);
  // The request is stopped inside the game, before any Java call. The flag is looked up at the
  // request itself, so the manager needs no notice of the click.
  EXPECT_TRUE(platform::JavaBridge::Calls().empty());

  ASSERT_TRUE(vibr_.button->Click());
  EXPECT_FALSE(Switches().IsVibrationInActivate);
  vibration_->Vibrating(50);
  EXPECT_FALSE(platform::JavaBridge::Calls().empty());
}

}  // namespace

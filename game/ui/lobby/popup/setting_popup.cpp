/*
 * Connects the settings switches to the saved profile. A click flips the profile's flag, has the
 * audio manager apply it where music or sound is concerned, and then updates the two pictures. The
 * flags are inverted, with true meaning off, and the profile is the only place they are kept: the
 * popup holds no copy.
 */
#include "game/ui/lobby/popup/setting_popup.h"

#include "game/core/audio_manager.h"
#include "game/data/user_local_data.h"
#include "game/ui/lobby/popup/bind_click.h"

namespace UI::Popup::Setting {

namespace {

// Returns a reference, so flipping a flag through it changes the profile itself.
Data::GameSettingData& Switches() { return Data::UserLocalData::Instance().SettingData; }

}  // namespace

void SettingPopup::Awake() {
  BindClick(musicBtn, *this, [this] { OnMusicBtn(); });
  BindClick(soundBtn, *this, [this] { OnSoundBtn(); });
  BindClick(vibrBtn, *this, [this] { OnVibrBtn(); });
  BindClick(closeBtn, *this, [this] { OnCloseBtn(); });
}

// Rereads the flags each time it is called, so the pictures also follow changes made outside this
// popup.
void SettingPopup::PrepareSettingToRightValue() {
  const auto& switches = Switches();
  ChangeBtnVisual(switches.IsMusicNotActive, musicNopeImg, musicOnImg);
  ChangeBtnVisual(switches.IsSoundNotActive, soundNopeImg, soundOnImg);
  ChangeBtnVisual(switches.IsVibrationInActivate, vibrNopeImg, vibrOnImg);
}

// With a flag of true, the "nope" picture is shown and the "on" picture hidden. An unset picture
// is skipped.
void SettingPopup::ChangeBtnVisual(bool isBtnNotOn, const engine::Ref<engine::GameObject>& btnNopeImg,
                                   const engine::Ref<engine::GameObject>& onImage) {
  if (onImage) onImage->SetActive(!isBtnNotOn);
  if (btnNopeImg) btnNopeImg->SetActive(isBtnNotOn);
}

void SettingPopup::OnMusicBtn() {
  auto& switches = Switches();
  // Must come before the audio call, which takes the new status from the profile. Without an audio
  // manager the flag and the pictures still change.
  ChangeSetting(switches.IsMusicNotActive);
  if (auto audio = Manager::AudioManager::Instance()) audio->SetMusicStatusToUserLocalData();
  ChangeBtnVisual(switches.IsMusicNotActive, musicNopeImg, musicOnImg);
}

void SettingPopup::OnSoundBtn() {
  auto& switches = Switches();
  ChangeSetting(switches.IsSoundNotActive);
  if (auto audio = Manager::AudioManager::Instance()) audio->SetSoundFxStatusToUserLocalData();
  ChangeBtnVisual(switches.IsSoundNotActive, soundNopeImg, soundOnImg);
}

// The vibration manager reads the switch at every request.
void SettingPopup::OnVibrBtn() {
  auto& switches = Switches();
  ChangeSetting(switches.IsVibrationInActivate);
  ChangeBtnVisual(switches.IsVibrationInActivate, vibrNopeImg, vibrOnImg);
}

void SettingPopup::OnCloseBtn() { owner().SetActive(false); }

// The sprites' objects are remapped along with the buttons; a missed one would not follow the map.
void SettingPopup::RemapReferences(const engine::ReferenceMap& map) {
  UIBase::RemapReferences(map);
  map.Remap(musicBtn);
  map.Remap(musicOnImg);
  map.Remap(musicNopeImg);
  map.Remap(soundBtn);
  map.Remap(soundOnImg);
  map.Remap(soundNopeImg);
  map.Remap(vibrBtn);
  map.Remap(vibrOnImg);
  map.Remap(vibrNopeImg);
  map.Remap(closeBtn);
}

}  // namespace UI::Popup::Setting

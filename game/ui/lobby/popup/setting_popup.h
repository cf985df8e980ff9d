#pragma once

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "game/core/ui_base.h"

namespace UI::Popup::Setting {

// Switches music, sound effects and vibration. The switches live in the saved profile (true
// means off) and take effect at once; they reach the store with the profile's next save. Each
// switch shows one of two pictures: its "on" picture while the feature is on, its "nope"
// picture while it is off.
class SettingPopup : public UI::UIBase {
 public:
  engine::Ref<engine::Button> musicBtn;
  engine::Ref<engine::GameObject> musicOnImg;
  engine::Ref<engine::GameObject> musicNopeImg;
  engine::Ref<engine::Button> soundBtn;
  engine::Ref<engine::GameObject> soundOnImg;
  engine::Ref<engine::GameObject> soundNopeImg;
  engine::Ref<engine::Button> vibrBtn;
  engine::Ref<engine::GameObject> vibrOnImg;
  engine::Ref<engine::GameObject> vibrNopeImg;
  engine::Ref<engine::Button> closeBtn;

  void PrepareSettingToRightValue();
  static void ChangeBtnVisual(bool isBtnNotOn, const engine::Ref<engine::GameObject>& btnNopeImg,
                              const engine::Ref<engine::GameObject>& onImage);
  static void ChangeSetting(bool& setting) { setting = !setting; }

  void OnMusicBtn();
  void OnSoundBtn();
  void OnVibrBtn();
  void OnCloseBtn();

 protected:
  void Awake() override;
  void EnableFunc() override { PrepareSettingToRightValue(); }
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Popup::Setting

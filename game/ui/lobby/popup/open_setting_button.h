#pragma once

#include "engine/core/engine.h"
#include "engine/ui/button.h"

namespace UI::Popup::Setting {

// The home screen's settings button: opens the settings popup over the home screen.
class OpenSettingButton : public engine::Component {
 public:
  engine::Ref<engine::Button> settingBtn;

  void OnSettingBtn();

 protected:
  void Awake() override;
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(settingBtn); }
};

}  // namespace UI::Popup::Setting

/*
 * Asks the UI manager to open the settings popup by name when its button is clicked; without a
 * manager the click does nothing.
 */
#include "game/ui/lobby/popup/open_setting_button.h"

#include "game/core/ui_manager.h"
#include "game/data/common_data.h"
#include "game/ui/lobby/popup/bind_click.h"

namespace UI::Popup::Setting {

void OpenSettingButton::Awake() { BindClick(settingBtn, *this, [this] { OnSettingBtn(); }); }

void OpenSettingButton::OnSettingBtn() {
  if (auto ui = Manager::UIManager::Instance()) ui->OpenUI(CommonData::ConstUiName::SettingPopup);
}

}  // namespace UI::Popup::Setting

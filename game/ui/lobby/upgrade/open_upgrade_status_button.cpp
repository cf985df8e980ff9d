/*
 * Opens the upgrade popup on a click and keeps a notification icon in step with the three upgrade
 * buttons. The click is bound on awake, while the icon changes only when CheckIfShowNoti is
 * called.
 */
#include "game/ui/lobby/upgrade/open_upgrade_status_button.h"

#include "game/core/ui_manager.h"
#include "game/data/common_data.h"
#include "game/ui/lobby/popup/bind_click.h"

namespace UI::Popup::UpgradeStatus {

void OpenUpgradeStatusButton::Awake() { BindClick(openBtn, *this, [this] { OnOpenBtn(); }); }

void OpenUpgradeStatusButton::CheckIfShowNoti() {
  bool show = false;
  // Stops at the first button that returns true: if health returns false and damage true, speed is
  // not asked. Unset buttons are skipped, and with none returning true the icon is hidden.
  for (const auto& button : {upgradeHealthButton, upgradeDamageButton, upgradeSpeedButton}) {
    if (button && button->UpdateVisualFromOpenUpgradeStatusButton()) {
      show = true;
      break;
    }
  }
  if (notiIconObj) notiIconObj->SetActive(show);
}

void OpenUpgradeStatusButton::OnOpenBtn() {
  Manager::UIManager::Instance()->OpenUI(CommonData::ConstUiName::UpgradeStatusPopup);
}

void OpenUpgradeStatusButton::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(openBtn);
  map.Remap(upgradeHealthButton);
  map.Remap(upgradeDamageButton);
  map.Remap(upgradeSpeedButton);
  map.Remap(notiIconObj);
}

}  // namespace UI::Popup::UpgradeStatus

#pragma once

#include "engine/core/engine.h"
#include "game/ui/lobby/upgrade/open_upgrade_status_button.h"
#include "game/ui/lobby/upgrade/upgrade_status_popup.h"

namespace UI::Popup::UpgradeStatus {

// The upgrade popup and its home button, built in code.
struct UpgradeTemplates {
  // "UpgradeStatusPopup" under `parent`, hidden: a coin counter, the ad button ("Get +300"), a
  // close button and the health, damage and speed rows (value, next level, coin and diamond
  // buttons with their prices and grey effects). Register it with the screen registry.
  static engine::Ref<UpgradeStatusPopup> BuildPopup(const engine::Ref<engine::Transform>& parent);
  // The home screen's upgrade button with its notification dot, over the popup's three rows.
  static engine::Ref<OpenUpgradeStatusButton> BuildOpenButton(const engine::Ref<engine::Transform>& parent,
                                                              const engine::Ref<UpgradeStatusPopup>& popup);
};

}  // namespace UI::Popup::UpgradeStatus

/*
 * Points the shared row code at the saved speed level, by reference so a purchase can raise it.
 */
#include "game/ui/lobby/upgrade/upgrade_speed_button.h"

#include "game/data/user_local_data.h"

namespace UI::Popup::UpgradeStatus::UpgradeButton {

int& UpgradeSpeedButton::StatLevel() const { return Data::UserLocalData::Instance().SpeedUpgradeLevel; }

}  // namespace UI::Popup::UpgradeStatus::UpgradeButton

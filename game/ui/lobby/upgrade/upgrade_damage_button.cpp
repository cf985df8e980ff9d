/*
 * Ties the shared row code to the saved damage level and adds the sword to the parts' bonus.
 */
#include "game/ui/lobby/upgrade/upgrade_damage_button.h"

#include "game/data/user_local_data.h"

namespace UI::Popup::UpgradeStatus::UpgradeButton {

int& UpgradeDamageButton::StatLevel() const { return Data::UserLocalData::Instance().DamageUpgradeLevel; }

int UpgradeDamageButton::Bonus() const {
  const auto& sword = Data::UserLocalData::Instance().CurrentSword;
  // Without a current sword the worn parts alone count.
  return GetDamgePlusByBodyPart() + (sword ? sword->Damage : 0);
}

}  // namespace UI::Popup::UpgradeStatus::UpgradeButton

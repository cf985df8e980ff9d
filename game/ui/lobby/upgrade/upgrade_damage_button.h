#pragma once

#include "game/ui/lobby/upgrade/upgrade_health_button.h"

namespace UI::Popup::UpgradeStatus::UpgradeButton {

// The damage row: its bonus adds the current sword's damage to the worn parts'.
class UpgradeDamageButton : public UpgradeHealthButton {
 protected:
  int& StatLevel() const override;
  int CoinCost(const UpgradeRow& row) const override { return row.DamageCoinCost; }
  int DiamondCost(const UpgradeRow& row) const override { return row.DamageDiamondCost; }
  std::string ShownValue(const UpgradeRow& row) const override { return std::to_string(row.DamageValue); }
  int Bonus() const override;
};

}  // namespace UI::Popup::UpgradeStatus::UpgradeButton

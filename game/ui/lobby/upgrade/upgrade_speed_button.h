#pragma once

#include "game/ui/lobby/upgrade/upgrade_health_button.h"

namespace UI::Popup::UpgradeStatus::UpgradeButton {

// The speed row: its value is the table's text as written (a leading sign stays).
class UpgradeSpeedButton : public UpgradeHealthButton {
 protected:
  int& StatLevel() const override;
  int CoinCost(const UpgradeRow& row) const override { return row.SpeedCoinCost; }
  int DiamondCost(const UpgradeRow& row) const override { return row.SpeedDiamondCost; }
  std::string ShownValue(const UpgradeRow& row) const override { return row.SpeedValue; }
  int Bonus() const override { return GetSpeedPlusByBodyPart(); }
};

}  // namespace UI::Popup::UpgradeStatus::UpgradeButton

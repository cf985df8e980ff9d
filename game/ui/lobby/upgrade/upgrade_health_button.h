#pragma once

#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_effect.h"
#include "game/data/blueprint_data.h"
#include "game/ui/lobby/animal_mix/fighter_status_ui.h"

namespace UI::Popup::UpgradeStatus {
class UpgradeStatusPopup;
}

namespace UI::Popup::UpgradeStatus::UpgradeButton {

// One stat's row of the upgrade popup: the value of the bought level with the bonus of the worn
// parts, the next level, and a coin and a diamond button that buy it. This class is the health
// row; the damage and speed rows differ only in the profile level, the table columns and the
// bonus they read (the hooks below).
//
// One rule decides whether the next level is for sale: the table holds its row and the current
// level is below the table's row count. The buy buttons show only while it is; a purchase, the
// normal (not greyed) look of a buy button and the home button's mark all need it.
class UpgradeHealthButton : public engine::Component {
 public:
  using UpgradeRow = Blueprint::BlueprintData::CharacterStatusByUpgradeClass;

  engine::Ref<engine::Text> currentValueTxt;
  engine::Ref<engine::Text> upgradeToLevelTxt;
  engine::Ref<engine::Text> coinCostAmount;
  engine::Ref<engine::Text> diamondCostAmount;
  engine::Ref<engine::Button> spendCoinButton;
  engine::Ref<engine::Button> spendDiamondButton;
  // Effect factor 0: normal look, 1: greyed.
  engine::Ref<engine::UIEffect> spendCoinButtonEffect;
  engine::Ref<engine::UIEffect> spendDiamondButtonEffect;
  engine::Ref<UpgradeStatusPopup> upgradeStatusPopup;
  // The row of the next level, read at the last refresh; none past the table.
  std::optional<UpgradeRow> NextLevelUpgradeClass;
  engine::Ref<UI::Screen::AnimalMix::FighterStatusUI> fighterStatusUI;

  // Buy the next level with coins or diamonds; nothing happens when it is not for sale or the
  // balance is short.
  void OnSpendCoinButton();
  void OnSpendDiamndButton();
  // Refreshes the texts; then whether the next level is for sale and payable in diamonds or coins.
  bool UpdateVisualFromOpenUpgradeStatusButton();
  void UpdateVisualByStatus();
  // Greys each buy button whose price cannot be paid (both when nothing is for sale).
  void CheckIfAllButtonCanBuy();
  // Lowers `moneyHave` by `moneyNeed` and sends "MoneyAmountUpdateSignal"; false, changing
  // nothing, when the balance is short.
  static bool BuyStatusByCurrency(int moneyNeed, int& moneyHave);
  // The level raised by one; the player's status and the stat panel refreshed, then this row.
  void Upgrade(int& userLocalDataStatValue);
  bool CheckIfButtonCanBuy(int moneyNeed, int moneyHave) const;
  // The panel registered as "FighterStatusUI", looked up again once the held one is gone.
  engine::Ref<UI::Screen::AnimalMix::FighterStatusUI> GetFighterStatusUI();

  // Sums of the worn body parts' stat texts.
  static int GetHealthPlusByBodyPart();
  static int GetDamgePlusByBodyPart();
  static int GetSpeedPlusByBodyPart();

 protected:
  // The stat's level in the saved profile.
  virtual int& StatLevel() const;
  virtual int CoinCost(const UpgradeRow& row) const { return row.HPCoinCost; }
  virtual int DiamondCost(const UpgradeRow& row) const { return row.HPDiamondCost; }
  virtual std::string ShownValue(const UpgradeRow& row) const { return std::to_string(row.HPValue); }
  virtual int Bonus() const { return GetHealthPlusByBodyPart(); }

  void Awake() override;
  void OnEnable() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  bool NextLevelForSale() const;
  void BuyWith(int& balance, int price);
};

}  // namespace UI::Popup::UpgradeStatus::UpgradeButton

#pragma once

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"
#include "game/ui/lobby/currency/coin_archived_ui.h"

namespace UI::Popup::UpgradeStatus {

namespace UpgradeButton {
class UpgradeHealthButton;
}

// The stat upgrade popup over the home screen: one upgrade row per stat, a rewarded ad that pays
// 300 coins (counted up on the popup's coin counter) and a close button.
class UpgradeStatusPopup : public UI::UIBase {
 public:
  // Coins a watched ad pays.
  static constexpr int CoinsPerAd = 300;

  engine::Ref<engine::Button> watchAdsToGetCoinBtn;
  engine::Ref<engine::Text> watchAdsToGetCoinTxt;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<UI::Currency::CoinArchivedUI> coinArchivedUI;
  engine::Ref<UpgradeButton::UpgradeHealthButton> upgradeHealthButton;
  engine::Ref<UpgradeButton::UpgradeHealthButton> upgradeDamageButton;
  engine::Ref<UpgradeButton::UpgradeHealthButton> upgradeSpeedButton;

  // Asks for a rewarded ad; with none ready nothing happens.
  void OnWatchAdsToGetCoinBtn();
  // The ad's reward: the coins are saved at once and counted up; the rows re-grey after that.
  void OnEarnReward();
  void ValidateGrayButton();
  void OnCloseBtn();

 protected:
  void Awake() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Popup::UpgradeStatus

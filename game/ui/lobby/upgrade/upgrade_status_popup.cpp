/*
 * Connects the popup's ad and close buttons and pays the ad's coins through the coin counter. The
 * reward starts the counter's coroutine, whose callback re-greys the rows, since more coins can
 * make a price payable.
 */
#include "game/ui/lobby/upgrade/upgrade_status_popup.h"

#include "game/data/user_local_data.h"
#include "game/services/ads_manager.h"
#include "game/ui/lobby/popup/bind_click.h"
#include "game/ui/lobby/upgrade/upgrade_health_button.h"

namespace UI::Popup::UpgradeStatus {

namespace {

constexpr const char* AdPlacement = "WatchAdsToEarnCoinOnUpgradeStatusPopup";

}  // namespace

void UpgradeStatusPopup::Awake() {
  BindClick(watchAdsToGetCoinBtn, *this, [this] { OnWatchAdsToGetCoinBtn(); });
  BindClick(closeBtn, *this, [this] { OnCloseBtn(); });
  if (watchAdsToGetCoinTxt) watchAdsToGetCoinTxt->set_text("Get +" + std::to_string(CoinsPerAd));
}

void UpgradeStatusPopup::OnWatchAdsToGetCoinBtn() {
  // The lambda holds a bare `this`, so WhileAlive ties it to the popup's lifetime.
  if (auto ads = AdsManager::Instance()) ads->ShowRewarded(WhileAlive(*this, [this] { OnEarnReward(); }), AdPlacement, {});
}

void UpgradeStatusPopup::OnEarnReward() {
  if (!coinArchivedUI) return;
  const int from = Data::UserLocalData::Instance().CoinArchived;
  // With 500 coins the run goes from 500 to 800. The coroutine is started on the counter, not on
  // this popup.
  coinArchivedUI->StartCoroutine(
      coinArchivedUI->RunTowardCoinArchivedValue(from, from + CoinsPerAd, WhileAlive(*this, [this] { ValidateGrayButton(); })));
}

void UpgradeStatusPopup::ValidateGrayButton() {
  for (const auto& button : {upgradeHealthButton, upgradeDamageButton, upgradeSpeedButton}) {
    if (button) button->CheckIfAllButtonCanBuy();
  }
}

// Hides the popup without destroying it, so the home button's references to its rows stay usable.
void UpgradeStatusPopup::OnCloseBtn() { owner().SetActive(false); }

void UpgradeStatusPopup::RemapReferences(const engine::ReferenceMap& map) {
  // The base class has references of its own to remap.
  UIBase::RemapReferences(map);
  map.Remap(watchAdsToGetCoinBtn);
  map.Remap(watchAdsToGetCoinTxt);
  map.Remap(closeBtn);
  map.Remap(coinArchivedUI);
  map.Remap(upgradeHealthButton);
  map.Remap(upgradeDamageButton);
  map.Remap(upgradeSpeedButton);
}

}  // namespace UI::Popup::UpgradeStatus

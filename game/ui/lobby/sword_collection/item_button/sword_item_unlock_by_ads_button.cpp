/*
 * Counts rewarded ads toward a sword and unlocks it once enough are watched. A click requests an
 * ad, its reward callback counts it in the profile, and the result goes either to the label or to
 * the unlock. The count lives in the profile, so the button looks its record up again by weapon id
 * each time.
 */
#include "game/ui/lobby/sword_collection/item_button/sword_item_unlock_by_ads_button.h"

#include <algorithm>

#include "game/data/user_local_data.h"
#include "game/services/ads_manager.h"
#include "game/ui/lobby/collection/unlock_rules.h"
#include "game/ui/lobby/popup/bind_click.h"

namespace UI::Screen::SwordCollection::Item::ItemButton {

using AnimalMix::Item::UnlockRules;

void SwordItemUnlockByAdsButton::OnVisualUpdate(const SwordCollectionClass& itemSwordClass) {
  SwordItemActionButton::OnVisualUpdate(itemSwordClass);
  // The record is found through currentItemSwordClass, not the argument, so both must mean the
  // same sword by now.
  adsTxt->set_text(UnlockRules::AdsLabel(UnlockRules::AdsWatched(GetSwordUnlockByAd()), itemSwordClass.UnlockAmount));
}

void SwordItemUnlockByAdsButton::OnBtnClick() {
  if (auto ads = AdsManager::Instance()) {
    ads->ShowRewarded(UI::Popup::WhileAlive(*this, [this] { OnEarnWatchAds(); }), AdPlacement, {});
  }
}

// The result points into the profile's own list, so do not keep it across a change to that list.
Data::SwordUnlockByAd* SwordItemUnlockByAdsButton::GetSwordUnlockByAd() const {
  if (!currentItemSwordClass) return nullptr;
  auto& records = Data::UserLocalData::Instance().SwordUnlockByAds;
  auto it = std::find_if(records.begin(), records.end(), [this](const Data::SwordUnlockByAd& record) {
    return record.Sword.WeaponID == currentItemSwordClass->WeaponID;
  });
  return it == records.end() ? nullptr : &*it;
}

void SwordItemUnlockByAdsButton::OnEarnWatchAds() {
  if (!currentItemSwordClass) return;
  const SwordCollectionClass& row = *currentItemSwordClass;
  const int watched = UnlockRules::CountWatchedAd(Data::UserLocalData::Instance().SwordUnlockByAds,
                                                  GetSwordUnlockByAd(), &Data::SwordUnlockByAd::Sword, row,
                                                  row.UnlockAmount);
  // With an amount of 3, a returned 2 only rewrites the label, while 3 unlocks the sword.
  if (watched >= row.UnlockAmount) {
    UnlockBodyPart();
  } else {
    adsTxt->set_text(UnlockRules::AdsLabel(watched, row.UnlockAmount));
  }
}

void SwordItemUnlockByAdsButton::UnlockBodyPart() { Equip(true); }

void SwordItemUnlockByAdsButton::RemapReferences(const engine::ReferenceMap& map) {
  SwordItemActionButton::RemapReferences(map);
  map.Remap(adsTxt);
}

}  // namespace UI::Screen::SwordCollection::Item::ItemButton

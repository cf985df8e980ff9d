#pragma once

#include "game/data/unlock_by_ad.h"
#include "game/ui/lobby/sword_collection/item_button/sword_item_action_button.h"

namespace UI::Screen::SwordCollection::Item::ItemButton {

// On a sword unlocked by rewarded ads: each watched ad counts toward the sword's amount, kept in
// the profile, and the label shows "watched/amount"; once the count reaches the amount the sword
// is owned and made current.
class SwordItemUnlockByAdsButton : public SwordItemActionButton {
 public:
  // The same placement as the body-part ads.
  static constexpr const char* AdPlacement = "WatchAdsToUnlockBodyPart";

  engine::Ref<engine::Text> adsTxt;

  void OnVisualUpdate(const SwordCollectionClass& itemSwordClass) override;
  // Asks for a rewarded ad; with none ready nothing happens.
  void OnBtnClick() override;
  // The record counting this sword's ads, or none.
  Data::SwordUnlockByAd* GetSwordUnlockByAd() const;
  void OnEarnWatchAds();
  void UnlockBodyPart();

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Screen::SwordCollection::Item::ItemButton

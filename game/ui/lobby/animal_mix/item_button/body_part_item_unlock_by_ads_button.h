#pragma once

#include "game/data/unlock_by_ad.h"
#include "game/ui/lobby/animal_mix/item_button/body_part_item_action_button.h"

namespace UI::Screen::AnimalMix::Item::ItemButton {

// On a part unlocked by rewarded ads: each watched ad counts toward the part's amount, kept in
// the profile, and the label shows "watched/amount"; once the count reaches the amount the part
// is owned and worn.
class BodyPartItemUnlockByAdsButton : public BodyPartItemActionButton {
 public:
  static constexpr const char* AdPlacement = "WatchAdsToUnlockBodyPart";

  engine::Ref<engine::Text> adsTxt;

  void OnVisualUpdate(const AnimalMixClass& itemAnimalMixClass) override;
  // Asks for a rewarded ad; with none ready nothing happens.
  void OnBtnClick() override;
  // The record counting this part's ads, or none.
  Data::BodyPartUnlockByAd* GetBodyPartUnlockByAd() const;
  void OnEarnWatchAds();
  void UnlockBodyPart();

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Screen::AnimalMix::Item::ItemButton

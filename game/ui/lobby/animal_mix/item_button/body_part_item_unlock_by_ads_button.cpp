/*
 * Counts rewarded ads toward a part and unlocks it when the row's amount is reached. A click asks
 * for an ad and hands over OnEarnWatchAds as the reward callback, which counts the ad in the
 * profile's records and then either wears the part or rewrites the label. The button keeps no
 * count of its own and looks its record up anew each time.
 */
#include "game/ui/lobby/animal_mix/item_button/body_part_item_unlock_by_ads_button.h"

#include <algorithm>

#include "game/data/user_local_data.h"
#include "game/services/ads_manager.h"
#include "game/ui/lobby/collection/unlock_rules.h"
#include "game/ui/lobby/popup/bind_click.h"

namespace UI::Screen::AnimalMix::Item::ItemButton {

namespace {

// Both fields must match: a record for another slot of the same animal belongs to a different
// part.
bool SamePart(const Data::BodyPartUnlockByAd& record, const Blueprint::BlueprintData::AnimalMixClass& row) {
  return record.BodyPart.Animal == row.Animal && record.BodyPart.BodyPart == row.BodyPart;
}

}  // namespace

void BodyPartItemUnlockByAdsButton::OnVisualUpdate(const AnimalMixClass& itemAnimalMixClass) {
  // The base call stores the row and must come first, because GetBodyPartUnlockByAd searches by
  // the stored row; otherwise the label would show the previous part's count.
  BodyPartItemActionButton::OnVisualUpdate(itemAnimalMixClass);
  adsTxt->set_text(
      UnlockRules::AdsLabel(UnlockRules::AdsWatched(GetBodyPartUnlockByAd()), itemAnimalMixClass.UnlockAmount));
}

void BodyPartItemUnlockByAdsButton::OnBtnClick() {
  if (auto ads = AdsManager::Instance()) {
    // The reward can arrive after the card is gone, so the callback is tied to this component's
    // life.
    ads->ShowRewarded(UI::Popup::WhileAlive(*this, [this] { OnEarnWatchAds(); }), AdPlacement, {});
  }
}

Data::BodyPartUnlockByAd* BodyPartItemUnlockByAdsButton::GetBodyPartUnlockByAd() const {
  if (!currentItemAnimalMixClass) return nullptr;
  auto& records = Data::UserLocalData::Instance().BodyPartUnlockByAds;
  auto it = std::find_if(records.begin(), records.end(),
                         [this](const auto& record) { return SamePart(record, *currentItemAnimalMixClass); });
  // Points into the profile's own records, so fetch it again rather than keep it while records are
  // added or removed.
  return it == records.end() ? nullptr : &*it;
}

void BodyPartItemUnlockByAdsButton::OnEarnWatchAds() {
  if (!currentItemAnimalMixClass) return;
  const AnimalMixClass& row = *currentItemAnimalMixClass;
  const int watched =
      UnlockRules::CountWatchedAd(Data::UserLocalData::Instance().BodyPartUnlockByAds, GetBodyPartUnlockByAd(),
                                  &Data::BodyPartUnlockByAd::BodyPart, row, row.UnlockAmount);
  // With an UnlockAmount of 3, a count of 2 only changes the label and a count of 3 unlocks the
  // part.
  if (watched >= row.UnlockAmount) {
    UnlockBodyPart();
  } else {
    adsTxt->set_text(UnlockRules::AdsLabel(watched, row.UnlockAmount));
  }
}

void BodyPartItemUnlockByAdsButton::UnlockBodyPart() { Wear(true); }

void BodyPartItemUnlockByAdsButton::RemapReferences(const engine::ReferenceMap& map) {
  BodyPartItemActionButton::RemapReferences(map);
  map.Remap(adsTxt);
}

}  // namespace UI::Screen::AnimalMix::Item::ItemButton

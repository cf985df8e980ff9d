/*
 * Sells a part for one of two currencies. The shared base shows the price and runs the purchase,
 * while the coin and diamond classes supply the profile balance to charge and the label to fill,
 * so both follow the same steps.
 */
#include "game/ui/lobby/animal_mix/item_button/body_part_item_unlock_by_currency_button.h"

#include "game/core/observer.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/ui/lobby/collection/unlock_rules.h"

namespace UI::Screen::AnimalMix::Item::ItemButton {

void BodyPartItemUnlockByCurrencyButton::OnVisualUpdate(const AnimalMixClass& itemAnimalMixClass) {
  BodyPartItemActionButton::OnVisualUpdate(itemAnimalMixClass);
  PriceText()->set_text(std::to_string(itemAnimalMixClass.UnlockAmount));
}

void BodyPartItemUnlockByCurrencyButton::OnBtnClick() {
  if (currentItemAnimalMixClass) UnlockByCurrency(Balance(), currentItemAnimalMixClass->UnlockAmount);
}

void BodyPartItemUnlockByCurrencyButton::UnlockByCurrency(int& ownedCurrency, int price) {
  // A refused payment ends the purchase here, before anything is unlocked or signalled.
  if (!UnlockRules::Pay(ownedCurrency, price)) return;
  Wear(true);
  // Wear signals only the change of equipment, so the money counters need a signal of their own.
  Utils::Pattern::Observer::Instance().Notify(CommonData::ConstSignalName::MoneyAmountUpdateSignal);
}

// Returns a reference to the profile's field, not a copy, so that the payment reaches the stored
// amount.
int& BodyPartItemUnlockByCoinButton::Balance() const { return Data::UserLocalData::Instance().CoinArchived; }

void BodyPartItemUnlockByCoinButton::RemapReferences(const engine::ReferenceMap& map) {
  BodyPartItemUnlockByCurrencyButton::RemapReferences(map);
  map.Remap(coinTxt);
}

int& BodyPartItemUnlockByDiamondButton::Balance() const { return Data::UserLocalData::Instance().DiamondArchived; }

void BodyPartItemUnlockByDiamondButton::RemapReferences(const engine::ReferenceMap& map) {
  BodyPartItemUnlockByCurrencyButton::RemapReferences(map);
  map.Remap(diamondTxt);
}

}  // namespace UI::Screen::AnimalMix::Item::ItemButton

/*
 * Sells a sword for a profile currency: the shared class runs the purchase, and the coin and
 * diamond classes only supply the balance to charge and the label for the price. Balance hands out
 * a reference into the profile, so a payment changes the stored amount directly.
 */
#include "game/ui/lobby/sword_collection/item_button/sword_item_unlock_by_currency_button.h"

#include "game/core/observer.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/ui/lobby/collection/unlock_rules.h"

namespace UI::Screen::SwordCollection::Item::ItemButton {

void SwordItemUnlockByCurrencyButton::OnVisualUpdate(const SwordCollectionClass& itemSwordClass) {
  SwordItemActionButton::OnVisualUpdate(itemSwordClass);
  PriceText()->set_text(std::to_string(itemSwordClass.UnlockAmount));
}

void SwordItemUnlockByCurrencyButton::OnBtnClick() {
  if (currentItemSwordClass) UnlockByCurrency(Balance(), currentItemSwordClass->UnlockAmount);
}

void SwordItemUnlockByCurrencyButton::UnlockByCurrency(int& ownedCurrency, int price) {
  // A refused payment ends here, before the sword is equipped or any signal is sent.
  if (!AnimalMix::Item::UnlockRules::Pay(ownedCurrency, price)) return;
  Equip(true);
  // Sent last, so that listeners reading the profile find the reduced balance.
  Utils::Pattern::Observer::Instance().Notify(CommonData::ConstSignalName::MoneyAmountUpdateSignal);
}

int& SwordItemUnlockByCoinButton::Balance() const { return Data::UserLocalData::Instance().CoinArchived; }

void SwordItemUnlockByCoinButton::RemapReferences(const engine::ReferenceMap& map) {
  SwordItemUnlockByCurrencyButton::RemapReferences(map);
  map.Remap(coinTxt);
}

int& SwordItemUnlockByDiamondButton::Balance() const { return Data::UserLocalData::Instance().DiamondArchived; }

void SwordItemUnlockByDiamondButton::RemapReferences(const engine::ReferenceMap& map) {
  SwordItemUnlockByCurrencyButton::RemapReferences(map);
  map.Remap(diamondTxt);
}

}  // namespace UI::Screen::SwordCollection::Item::ItemButton

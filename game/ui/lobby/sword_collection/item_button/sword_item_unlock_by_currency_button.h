#pragma once

#include "game/ui/lobby/sword_collection/item_button/sword_item_action_button.h"

namespace UI::Screen::SwordCollection::Item::ItemButton {

// On a sword sold for coins or diamonds: the label shows the price; a click with enough of the
// currency pays it, owns the sword and makes it current, then refreshes the counters. Too
// little: nothing.
class SwordItemUnlockByCurrencyButton : public SwordItemActionButton {
 public:
  void OnVisualUpdate(const SwordCollectionClass& itemSwordClass) override;
  void OnBtnClick() override;
  void UnlockByCurrency(int& ownedCurrency, int price);

 protected:
  virtual int& Balance() const = 0;
  virtual const engine::Ref<engine::Text>& PriceText() const = 0;
};

// Sold for coins.
class SwordItemUnlockByCoinButton final : public SwordItemUnlockByCurrencyButton {
 public:
  engine::Ref<engine::Text> coinTxt;

 protected:
  int& Balance() const override;
  const engine::Ref<engine::Text>& PriceText() const override { return coinTxt; }
  void RemapReferences(const engine::ReferenceMap& map) override;
};

// Sold for diamonds.
class SwordItemUnlockByDiamondButton final : public SwordItemUnlockByCurrencyButton {
 public:
  engine::Ref<engine::Text> diamondTxt;

 protected:
  int& Balance() const override;
  const engine::Ref<engine::Text>& PriceText() const override { return diamondTxt; }
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Screen::SwordCollection::Item::ItemButton

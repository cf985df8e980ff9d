#pragma once

#include "game/ui/lobby/animal_mix/item_button/body_part_item_action_button.h"

namespace UI::Screen::AnimalMix::Item::ItemButton {

// On a part sold for coins or diamonds: the label shows the price; a click with enough of the
// currency pays it, owns and wears the part, then refreshes the counters. Too little: nothing.
class BodyPartItemUnlockByCurrencyButton : public BodyPartItemActionButton {
 public:
  void OnVisualUpdate(const AnimalMixClass& itemAnimalMixClass) override;
  void OnBtnClick() override;
  void UnlockByCurrency(int& ownedCurrency, int price);

 protected:
  virtual int& Balance() const = 0;
  virtual const engine::Ref<engine::Text>& PriceText() const = 0;
};

// Sold for coins.
class BodyPartItemUnlockByCoinButton final : public BodyPartItemUnlockByCurrencyButton {
 public:
  engine::Ref<engine::Text> coinTxt;

 protected:
  int& Balance() const override;
  const engine::Ref<engine::Text>& PriceText() const override { return coinTxt; }
  void RemapReferences(const engine::ReferenceMap& map) override;
};

// Sold for diamonds.
class BodyPartItemUnlockByDiamondButton final : public BodyPartItemUnlockByCurrencyButton {
 public:
  engine::Ref<engine::Text> diamondTxt;

 protected:
  int& Balance() const override;
  const engine::Ref<engine::Text>& PriceText() const override { return diamondTxt; }
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Screen::AnimalMix::Item::ItemButton

#pragma once

#include "game/data/blueprint_data.h"

namespace UI::Screen::SwordCollection::Item::ItemButton {

// An action button of a sword card: it takes the card's row once, then acts on a click.
class ISwordItemButton {
 public:
  virtual ~ISwordItemButton() = default;
  virtual void OnVisualUpdate(const Blueprint::BlueprintData::SwordCollectionClass& itemSwordClass) = 0;
  virtual void OnBtnClick() = 0;
};

}  // namespace UI::Screen::SwordCollection::Item::ItemButton

#pragma once

#include "game/data/blueprint_data.h"

namespace UI::Screen::AnimalMix::Item::ItemButton {

// An action button of a body-part card: it takes the card's row once, then acts on a click.
class IBodyPartItemButton {
 public:
  virtual ~IBodyPartItemButton() = default;
  virtual void OnVisualUpdate(const Blueprint::BlueprintData::AnimalMixClass& itemAnimalMixClass) = 0;
  virtual void OnBtnClick() = 0;
};

}  // namespace UI::Screen::AnimalMix::Item::ItemButton

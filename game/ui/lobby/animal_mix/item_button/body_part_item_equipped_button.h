#pragma once

#include "game/ui/lobby/animal_mix/item_button/body_part_item_action_button.h"

namespace UI::Screen::AnimalMix::Item::ItemButton {

// On a worn part's card: takes the part off (a wing or tail leaves its slot empty, another slot
// gets its plain part back).
class BodyPartItemEquippedButton : public BodyPartItemActionButton {
 public:
  void OnBtnClick() override;
};

}  // namespace UI::Screen::AnimalMix::Item::ItemButton

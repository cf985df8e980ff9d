#pragma once

#include "engine/ui/button.h"
#include "game/ui/lobby/animal_mix/item_button/body_part_item_action_button.h"

namespace UI::Screen::AnimalMix::Item::ItemButton {

// On an owned part's card: puts the part on. It hooks its click to the button of its own object
// at its start (so a card's copy gets the hook when it starts) and drops that button's runtime
// listeners when destroyed.
class BodyPartItemOwnedButton : public BodyPartItemActionButton {
 public:
  void OnBtnClick() override { Wear(false); }

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace UI::Screen::AnimalMix::Item::ItemButton

#pragma once

#include "game/ui/lobby/sword_collection/item_button/sword_item_action_button.h"

namespace UI::Screen::SwordCollection::Item::ItemButton {

// On an owned sword's card: makes it the current sword.
class SwordItemOwnedButton : public SwordItemActionButton {
 public:
  void OnBtnClick() override { Equip(false); }
};

}  // namespace UI::Screen::SwordCollection::Item::ItemButton

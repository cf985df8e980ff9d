/*
 * Binds the button on the same object to OnBtnClick, which wears the stored part without unlocking
 * it.
 */
#include "game/ui/lobby/animal_mix/item_button/body_part_item_owned_button.h"

#include "game/ui/lobby/popup/bind_click.h"

namespace UI::Screen::AnimalMix::Item::ItemButton {

void BodyPartItemOwnedButton::Start() { UI::Popup::BindClick(GetComponent<engine::Button>(), *this, [this] { OnBtnClick(); }); }

void BodyPartItemOwnedButton::OnDestroy() {
  // Clears every runtime listener on the button, including any that other code added.
  if (auto button = GetComponent<engine::Button>()) button->onClick().RemoveAllListeners();
}

}  // namespace UI::Screen::AnimalMix::Item::ItemButton

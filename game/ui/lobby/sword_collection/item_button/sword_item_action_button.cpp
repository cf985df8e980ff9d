/*
 * Equips the card's sword by writing it to the profile first, then updating the character and
 * notifying observers, so both act on the new sword.
 */
#include "game/ui/lobby/sword_collection/item_button/sword_item_action_button.h"

#include "game/core/observer.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"

namespace UI::Screen::SwordCollection::Item::ItemButton {

void SwordItemActionButton::Equip(bool unlock) {
  // No row is held before the first OnVisualUpdate, so nothing is equipped.
  if (!currentItemSwordClass) return;
  auto& profile = Data::UserLocalData::Instance();
  if (unlock) profile.UnlockSword(*currentItemSwordClass);
  profile.CurrentSword = *currentItemSwordClass;
  swordItemButtonContainer->ChangeCharacterSword();
  Utils::Pattern::Observer::Instance().Notify(CommonData::ConstSignalName::EquipSwordSignal);
}

}  // namespace UI::Screen::SwordCollection::Item::ItemButton

#include "game/ui/lobby/collection/sword_item_button_container.h"

#include <algorithm>

#include "game/core/observer.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/weapons/weapon_equip_controller.h"
#include "game/ui/lobby/collection/i_sword_item_button.h"

namespace UI::Screen::SwordCollection::Item {

namespace {

using CommonData::ConstSignalName;
using Utils::Pattern::Observer;

}  // namespace

void SwordItemButtonContainer::Awake() {
  Observer::Instance().AddObserver(ConstSignalName::EquipSwordSignal,
                                   {this, &SwordItemButtonContainer::OnChangeSwordSignal});
}

// The hub holds a plain pointer to this container: a card that goes must leave it.
void SwordItemButtonContainer::OnDestroy() {
  Observer::Instance().RemoveObserver(ConstSignalName::EquipSwordSignal,
                                      {this, &SwordItemButtonContainer::OnChangeSwordSignal});
}

void SwordItemButtonContainer::OnEnable() {
  if (currentItemSwordClass && !currentItemSwordClass->Category.empty()) ValidateButtonState(*currentItemSwordClass);
}

void SwordItemButtonContainer::ValidateButtonState(const SwordCollectionClass& row) {
  if (!currentItemSwordClass) currentItemSwordClass = row;
  const SwordCollectionClass& held = *currentItemSwordClass;
  auto& profile = Data::UserLocalData::Instance();

  // The state follows the profile alone.
  itemState = ItemState::None;
  auto isHeld = [&](const SwordCollectionClass& sword) { return sword.WeaponID == held.WeaponID; };
  if (std::any_of(profile.OwnedSwords.begin(), profile.OwnedSwords.end(), isHeld)) itemState = ItemState::Owned;
  if (profile.CurrentSword && isHeld(*profile.CurrentSword)) itemState = ItemState::Equip;
  ShowButtonByItemState();
  if (itemState == ItemState::Equip || itemState == ItemState::Owned) return;

  if (held.UnlockCondition == CommonData::ConstUnlockConditionFromBlueprint::Default) {
    // A free sword is owned; it becomes current only when none is, so it never replaces a sword
    // the player chose, and the model and panel then show it.
    profile.UnlockSword(held);
    itemState = ItemState::Owned;
    if (!profile.CurrentSword) {
      profile.CurrentSword = held;
      itemState = ItemState::Equip;
      ChangeCharacterSword();
    }
  } else if (auto locked = LockedState(held.UnlockCondition)) {
    itemState = *locked;
  }
  ShowButtonByItemState();
}

void SwordItemButtonContainer::AssignSwordCollectionClassToItemButton(const SwordCollectionClass& SwordMixClass) {
  for (const auto& object : ActionObjects()) {
    if (!object) continue;
    if (auto button = object->GetComponent<ItemButton::ISwordItemButton>()) button->OnVisualUpdate(SwordMixClass);
  }
}

void SwordItemButtonContainer::OnChangeSwordSignal(const std::any& /*data*/) {
  // A card not yet given its row (the card template) has nothing to validate.
  if (currentItemSwordClass) ValidateButtonState(*currentItemSwordClass);
}

void SwordItemButtonContainer::ChangeCharacterSword() {
  auto player = Gameplay::Character::Player::Player::Instance();
  if (!player || !currentItemSwordClass) return;
  player->weaponEquipController->ChangeWeapon(currentItemSwordClass->WeaponID);
  RefreshPlayerStatus();
}

}  // namespace UI::Screen::SwordCollection::Item

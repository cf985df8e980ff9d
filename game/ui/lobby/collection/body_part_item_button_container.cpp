/*
 * Decides what a body-part card offers by comparing its stored row with the owned and worn lists
 * of the saved profile. Enabling the card and the equip signal both lead to ValidateButtonState,
 * which sets itemState and lets the base class switch the matching action object on. The row
 * reaches the buttons by a separate path, AssignAnimalMixClassToItemButton. The last two methods
 * act on the player and leave itemState alone.
 */
#include "game/ui/lobby/collection/body_part_item_button_container.h"

#include <algorithm>

#include "game/core/observer.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/character/models/body_part_controller.h"
#include "game/gameplay/character/player/player.h"
#include "game/ui/lobby/collection/i_body_part_item_button.h"

namespace UI::Screen::AnimalMix::Item {

namespace {

using CommonData::ConstSignalName;
using Utils::Pattern::Observer;

// A part is identified by animal and body part together; the other fields of the row do not count,
// so a saved copy still matches when, say, its Category differs.
bool SamePart(const BodyPartItemButtonContainer::AnimalMixClass& a,
              const BodyPartItemButtonContainer::AnimalMixClass& b) {
  return a.Animal == b.Animal && a.BodyPart == b.BodyPart;
}

}  // namespace

void BodyPartItemButtonContainer::Awake() {
  // Nothing here unsubscribes on disable, so the handler stays registered while the card is
  // hidden.
  Observer::Instance().AddObserver(ConstSignalName::EquipBodyPartSignal,
                                   {this, &BodyPartItemButtonContainer::OnChangeBodyPartSignal});
}

// The hub holds a plain pointer to this container: a card that goes must leave it.
void BodyPartItemButtonContainer::OnDestroy() {
  Observer::Instance().RemoveObserver(ConstSignalName::EquipBodyPartSignal,
                                      {this, &BodyPartItemButtonContainer::OnChangeBodyPartSignal});
}

void BodyPartItemButtonContainer::OnEnable() {
  if (currentItemAnimalMixClass && !currentItemAnimalMixClass->Category.empty()) {
    ValidateButtonState(*currentItemAnimalMixClass);
  }
}

void BodyPartItemButtonContainer::ValidateButtonState(const AnimalMixClass& row) {
  // From here on the stored row is used, not the argument, so a later call with another row still
  // validates the first one.
  if (!currentItemAnimalMixClass) currentItemAnimalMixClass = row;
  const AnimalMixClass& held = *currentItemAnimalMixClass;
  auto& profile = Data::UserLocalData::Instance();

  // The state follows the profile alone: a part no longer worn nor owned shows how it unlocks.
  itemState = ItemState::None;
  auto isHeld = [&](const AnimalMixClass& part) { return SamePart(part, held); };
  if (std::any_of(profile.OwnedBodyParts.begin(), profile.OwnedBodyParts.end(), isHeld)) itemState = ItemState::Owned;
  // Worn is tested after owned so that it wins: a part in both lists ends as Equip.
  if (std::any_of(profile.CurrentBodyParts.begin(), profile.CurrentBodyParts.end(), isHeld)) {
    itemState = ItemState::Equip;
  }
  ShowButtonByItemState();
  if (itemState == ItemState::Equip || itemState == ItemState::Owned) return;

  // Reached only by a part that is neither owned nor worn. With an unknown condition the state
  // stays None and the card shows no action object.
  if (held.UnlockCondition == CommonData::ConstUnlockConditionFromBlueprint::Default) {
    itemState = ItemState::Owned;
    profile.UnlockBodyPart(held);
  } else if (auto locked = LockedState(held.UnlockCondition)) {
    itemState = *locked;
  }
  ShowButtonByItemState();
}

void BodyPartItemButtonContainer::AssignAnimalMixClassToItemButton(const AnimalMixClass& animalMixClass) {
  // Goes over all seven objects whether shown or hidden, so a button already has its row when its
  // state comes up later.
  for (const auto& object : ActionObjects()) {
    if (!object) continue;
    if (auto button = object->GetComponent<ItemButton::IBodyPartItemButton>()) button->OnVisualUpdate(animalMixClass);
  }
}

void BodyPartItemButtonContainer::OnChangeBodyPartSignal(const std::any& /*data*/) {
  // A card not yet given its row (the card template) has nothing to validate.
  if (currentItemAnimalMixClass) ValidateButtonState(*currentItemAnimalMixClass);
}

void BodyPartItemButtonContainer::ChangeCharacterBodyPart() { RefreshPlayerStatus(); }

void BodyPartItemButtonContainer::ChangeBodyPartVisualInAnimalScreen() {
  auto player = Gameplay::Character::Player::Player::Instance();
  if (!player || !currentItemAnimalMixClass) return;
  player->bodyPartController->ChangeBodyPart(currentItemAnimalMixClass->Animal, currentItemAnimalMixClass->BodyPart);
}

}  // namespace UI::Screen::AnimalMix::Item

/*
 * Puts on the part of a card's stored row: the lobby model changes first, then the profile, then
 * the card's container, and last a signal tells observers that the worn part changed. Subclasses
 * reach Wear from their clicks, once OnVisualUpdate has stored a row.
 */
#include "game/ui/lobby/animal_mix/item_button/body_part_item_action_button.h"

#include "game/core/observer.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"

namespace UI::Screen::AnimalMix::Item::ItemButton {

void BodyPartItemActionButton::Wear(bool unlock) {
  // There is no row until the first OnVisualUpdate, so an earlier click does nothing.
  if (!currentItemAnimalMixClass) return;
  auto& profile = Data::UserLocalData::Instance();
  bodyPartItemButtonContainer->ChangeBodyPartVisualInAnimalScreen();
  if (unlock) profile.UnlockBodyPart(*currentItemAnimalMixClass);
  profile.EquipBodyPart(*currentItemAnimalMixClass, transformItem ? transformItem->position() : glm::vec3(0.0f));
  bodyPartItemButtonContainer->ChangeCharacterBodyPart();
  Utils::Pattern::Observer::Instance().Notify(CommonData::ConstSignalName::EquipBodyPartSignal);
}

void BodyPartItemActionButton::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(bodyPartItemButtonContainer);
  map.Remap(transformItem);
}

}  // namespace UI::Screen::AnimalMix::Item::ItemButton

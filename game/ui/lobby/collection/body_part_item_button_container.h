#pragma once

#include <any>
#include <optional>

#include "game/data/blueprint_data.h"
#include "game/ui/lobby/collection/item_button_container_base.h"

namespace UI::Screen::AnimalMix::Item {

// The button container of a body-part card. It works out from the saved profile whether the
// card's part is worn, owned or locked (and how it unlocks) and shows that action object. It
// validates again each time it is enabled and on every "EquipBodyPartSignal", so unlocks made
// elsewhere show up. The card's row is taken at the first validation and kept.
class BodyPartItemButtonContainer : public ItemButtonContainerBase {
 public:
  using AnimalMixClass = Blueprint::BlueprintData::AnimalMixClass;

  std::optional<AnimalMixClass> currentItemAnimalMixClass;

  BodyPartItemButtonContainer() = default;
  // A copy starts with no row and no state.
  BodyPartItemButtonContainer(const BodyPartItemButtonContainer& other) : ItemButtonContainerBase(other) {}

  // Worn shows equipped, owned shows owned; a "Default" part not yet owned becomes owned (not
  // worn); any other part shows the way it unlocks.
  virtual void ValidateButtonState(const AnimalMixClass& row);
  // Hands the row to every action object's button, once, when the card is built.
  void AssignAnimalMixClassToItemButton(const AnimalMixClass& animalMixClass);
  void OnChangeBodyPartSignal(const std::any& data);
  // The player's status recomputed and shown on the stat panel.
  void ChangeCharacterBodyPart();
  // The lobby model puts on the card's part.
  void ChangeBodyPartVisualInAnimalScreen();
  engine::Ref<engine::GameObject> GetOwnedObj() const { return ownedObj; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace UI::Screen::AnimalMix::Item

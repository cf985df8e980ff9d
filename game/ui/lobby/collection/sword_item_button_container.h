#pragma once

#include <any>
#include <optional>

#include "game/data/blueprint_data.h"
#include "game/ui/lobby/collection/item_button_container_base.h"

namespace UI::Screen::SwordCollection::Item {

using AnimalMix::Item::ItemState;

// The button container of a sword card, the twin of the body-part card's: the current sword
// shows equipped, an owned one owned, a locked one the way it unlocks. A "Default" sword found
// not owned is owned, and made the current sword (shown by the model and the panel) only when
// no sword is current. It validates again when enabled and on every "EquipSwordSignal".
class SwordItemButtonContainer : public AnimalMix::Item::ItemButtonContainerBase {
 public:
  using SwordCollectionClass = Blueprint::BlueprintData::SwordCollectionClass;

  std::optional<SwordCollectionClass> currentItemSwordClass;

  SwordItemButtonContainer() = default;
  // A copy starts with no row and no state.
  SwordItemButtonContainer(const SwordItemButtonContainer& other) : ItemButtonContainerBase(other) {}

  virtual void ValidateButtonState(const SwordCollectionClass& row);
  void AssignSwordCollectionClassToItemButton(const SwordCollectionClass& SwordMixClass);
  void OnChangeSwordSignal(const std::any& data);
  // The lobby model shows the card's sword; the player's status is recomputed and shown.
  void ChangeCharacterSword();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace UI::Screen::SwordCollection::Item

#pragma once

#include <optional>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/data/blueprint_data.h"
#include "game/ui/lobby/collection/body_part_item_button_container.h"
#include "game/ui/lobby/collection/i_body_part_item_button.h"

namespace UI::Screen::AnimalMix::Item::ItemButton {

// What the acting buttons of a body-part card hold: the card's container, a transform of the card
// and the card's row, kept from OnVisualUpdate.
class BodyPartItemActionButton : public engine::Component, public IBodyPartItemButton {
 public:
  using AnimalMixClass = Blueprint::BlueprintData::AnimalMixClass;

  engine::Ref<BodyPartItemButtonContainer> bodyPartItemButtonContainer;
  engine::Ref<engine::Transform> transformItem;
  std::optional<AnimalMixClass> currentItemAnimalMixClass;

  void OnVisualUpdate(const AnimalMixClass& itemAnimalMixClass) override {
    currentItemAnimalMixClass = itemAnimalMixClass;
  }

 protected:
  // The row's part put on: the lobby model first, then the profile (owning it first when
  // `unlock`), the status and the panel; then every card re-validates.
  void Wear(bool unlock);
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Screen::AnimalMix::Item::ItemButton

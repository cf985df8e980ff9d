#pragma once

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/blueprint_data.h"
#include "game/ui/lobby/collection/body_part_item_button_container.h"

namespace UI::Screen::AnimalMix {

class FighterStatusUI;

}

namespace UI::Screen::AnimalMix::Item {

// A body-part card: the part's icon, slot icon and rarity panel, the animal's name, and the
// button container that shows what the player can do with the part.
class BodyPartItem : public engine::Component {
 public:
  using AnimalMixClass = Blueprint::BlueprintData::AnimalMixClass;

  engine::Ref<BodyPartItemButtonContainer> bodyPartItemButtonContainer;
  engine::Ref<engine::Image> rarityPanel;
  engine::Ref<engine::Image> bodyPartTypeImg;
  engine::Ref<engine::Image> bodyPartImg;
  engine::Ref<engine::Text> animalTxt;

  // Shows the row and hands it to the container, which validates and gives it to its buttons.
  void AssignItemData(const AnimalMixClass& animalMixClass, const engine::Ref<FighterStatusUI>& fighterStatusUI);
  void UpdateItemVisual(const AnimalMixClass& animalMixClass);
  engine::Ref<BodyPartItemButtonContainer> GetBodyPartItemButtonContainer() const {
    return bodyPartItemButtonContainer;
  }

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Screen::AnimalMix::Item

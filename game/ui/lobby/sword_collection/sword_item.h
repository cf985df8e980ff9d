#pragma once

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/blueprint_data.h"
#include "game/ui/lobby/collection/sword_item_button_container.h"

namespace UI::Screen::AnimalMix {
class FighterStatusUI;
}

namespace UI::Screen::SwordCollection::Item {

// A sword card: the sword's icon and rarity panel, titled by its rarity, its attack, and the
// button container that shows what the player can do with the sword.
class SwordItem : public engine::Component {
 public:
  using SwordCollectionClass = Blueprint::BlueprintData::SwordCollectionClass;

  engine::Ref<SwordItemButtonContainer> swordItemButtonContainer;
  engine::Ref<engine::Image> rarityPanel;
  engine::Ref<engine::Image> swordImg;
  engine::Ref<engine::Text> swordNameTxt;
  engine::Ref<engine::Text> atkDamage;

  void AssignItemData(const SwordCollectionClass& swordCollectionClass,
                      const engine::Ref<AnimalMix::FighterStatusUI>& fighterStatusUI);
  // "ATK: <damage>", then the container validates and hands the row to its buttons.
  void UpdateItemVisual(const SwordCollectionClass& swordCollectionClass);

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Screen::SwordCollection::Item

#pragma once

#include <optional>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/data/blueprint_data.h"
#include "game/ui/lobby/collection/i_sword_item_button.h"
#include "game/ui/lobby/collection/sword_item_button_container.h"

namespace UI::Screen::SwordCollection::Item::ItemButton {

// What the acting buttons of a sword card hold: the card's container and the card's row, kept
// from OnVisualUpdate.
class SwordItemActionButton : public engine::Component, public ISwordItemButton {
 public:
  using SwordCollectionClass = Blueprint::BlueprintData::SwordCollectionClass;

  engine::Ref<SwordItemButtonContainer> swordItemButtonContainer;
  std::optional<SwordCollectionClass> currentItemSwordClass;

  void OnVisualUpdate(const SwordCollectionClass& itemSwordClass) override { currentItemSwordClass = itemSwordClass; }

 protected:
  // The row's sword made current (owned first when `unlock`), then shown by the lobby model with
  // the status and panel refreshed; then every sword card re-validates.
  void Equip(bool unlock);
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(swordItemButtonContainer); }
};

}  // namespace UI::Screen::SwordCollection::Item::ItemButton

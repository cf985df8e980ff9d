#pragma once

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/ui/lobby/collection/i_sword_item_button.h"

namespace UI::Screen::SwordCollection::Item::ItemButton {

// On a sword won by kills: shows "kill N enemy"; the victory screen's kill reward unlocks it.
class SwordItemUnlockByKillButton : public engine::Component, public ISwordItemButton {
 public:
  engine::Ref<engine::Text> conditionTxt;

  void OnVisualUpdate(const Blueprint::BlueprintData::SwordCollectionClass& itemSwordClass) override;
  void OnBtnClick() override {}

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(conditionTxt); }
};

// On a sword won on the trophy road: shows "rank " and the rank of the first "Sword" ranking row
// of the sword's rarity at or past the sword's trophy points; without one the label keeps its text.
class SwordItemUnlockByTrophyPointButton : public engine::Component, public ISwordItemButton {
 public:
  engine::Ref<engine::Text> conditionTxt;

  void OnVisualUpdate(const Blueprint::BlueprintData::SwordCollectionClass& itemSwordClass) override;
  void OnBtnClick() override {}

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(conditionTxt); }
};

}  // namespace UI::Screen::SwordCollection::Item::ItemButton

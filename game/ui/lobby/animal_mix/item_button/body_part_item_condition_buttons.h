#pragma once

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/ui/lobby/collection/i_body_part_item_button.h"

namespace UI::Screen::AnimalMix::Item::ItemButton {

// On a part won by kills: shows "kill N enemy"; the victory screen's kill reward unlocks it.
class BodyPartItemUnlockByKillButton : public engine::Component, public IBodyPartItemButton {
 public:
  engine::Ref<engine::Text> conditionTxt;

  void OnVisualUpdate(const Blueprint::BlueprintData::AnimalMixClass& itemAnimalMixClass) override;
  void OnBtnClick() override {}

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(conditionTxt); }
};

// On a part won on the trophy road: shows "rank " and the rank of the first ranking row that
// gives the part (its icon name); without such a row the label keeps its text.
class BodyPartItemUnlockByTrophyPointButton : public engine::Component, public IBodyPartItemButton {
 public:
  engine::Ref<engine::Text> conditionTxt;

  void OnVisualUpdate(const Blueprint::BlueprintData::AnimalMixClass& itemAnimalMixClass) override;
  void OnBtnClick() override {}

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(conditionTxt); }
};

}  // namespace UI::Screen::AnimalMix::Item::ItemButton

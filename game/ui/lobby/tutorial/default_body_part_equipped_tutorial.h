#pragma once

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "game/data/blueprint_data.h"
#include "game/ui/lobby/animal_mix/body_part_item.h"

namespace Tutorial::TutorialToAnimalMixScreen {

// The first-equip tutorial of the animal-mix screen: a copy of the first common card drawn over
// it with a pointing hand. Clicking the copy's owned button ends the tutorial and then wears the
// part, as the real card's button would.
class DefaultBodyPartEquippedTutorial : public engine::Component {
 public:
  engine::Ref<engine::GameObject> handTut;
  engine::Ref<engine::Button> bodyPartBtn;
  engine::Ref<UI::Screen::AnimalMix::Item::BodyPartItemButtonContainer> bodyPartItemButtonContainer;

  // Shows the tutorial with a copy of `bodyPartBtnObj` placed over it. The copy is a live card: it
  // joins the signal hub when it is created and is then taken off "EquipBodyPartSignal", so it
  // does not follow later changes; it leaves the hub for good when it is destroyed.
  void CreateFakeBodyPartButton(const engine::Ref<UI::Screen::AnimalMix::Item::BodyPartItem>& bodyPartBtnObj,
                                const Blueprint::BlueprintData::AnimalMixClass& bodyPartOfAnimal,
                                const engine::Ref<UI::Screen::AnimalMix::FighterStatusUI>& fighterStatusUI);
  // Hides the tutorial with the copy and the hand.
  void DoneTutorial();

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace Tutorial::TutorialToAnimalMixScreen

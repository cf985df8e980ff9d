#pragma once

#include "engine/core/engine.h"
#include "engine/core/instantiate.h"
#include "engine/ui/button.h"
#include "game/core/ui_base.h"
#include "game/ui/lobby/animal_mix/fighter_status_ui.h"

namespace Tutorial::TutorialToAnimalMixScreen {
class DefaultBodyPartEquippedTutorial;
}

namespace UI::Screen::AnimalMix {

// The body-part collection: one card per row of the body-part table, the "Common" rows on the
// common tab and every other row on the myth tab. The cards are built once, one per frame, from
// the screen's start; a new profile's first common card then gets the first-equip tutorial.
// Each opening turns the lobby camera to the side view and shows the common tab.
class AnimalMixScreen : public UI::UIBase {
 public:
  engine::Prefab bodyPartItemTemplate;
  engine::Ref<FighterStatusUI> fighterStatusUI;
  engine::Ref<engine::Transform> commonItemContent;
  engine::Ref<engine::Transform> mythItemContent;
  engine::Ref<engine::GameObject> commonTabObj;
  engine::Ref<engine::GameObject> mythTabObj;
  engine::Ref<engine::Button> realCommonBtn;
  engine::Ref<engine::Button> realMythButton;
  engine::Ref<engine::Button> backBtn;
  engine::Ref<Tutorial::TutorialToAnimalMixScreen::DefaultBodyPartEquippedTutorial> defaultBodyPartEquippedTutorial;

  void OnRealCommonBtn();
  void OnRealMythButton();
  void OnBackBtn();

 protected:
  void Start() override;
  void EnableFunc() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  engine::Routine BuildCards();
};

}  // namespace UI::Screen::AnimalMix

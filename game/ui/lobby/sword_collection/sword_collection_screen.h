#pragma once

#include "engine/core/engine.h"
#include "engine/core/instantiate.h"
#include "engine/ui/button.h"
#include "game/core/ui_base.h"
#include "game/ui/lobby/animal_mix/fighter_status_ui.h"

namespace UI::Screen::SwordCollection {

// The sword collection: one card per row of the sword table in one list, built once, one per
// frame, from the screen's start. Each opening turns the lobby camera to the side view.
class SwordCollectionScreen : public UI::UIBase {
 public:
  engine::Prefab swordItemTemplate;
  engine::Ref<AnimalMix::FighterStatusUI> fighterStatusUI;
  engine::Ref<engine::Transform> itemContent;
  engine::Ref<engine::Button> backBtn;

  void OnBackBtn();

 protected:
  void Start() override;
  void EnableFunc() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  engine::Routine BuildCards();
};

}  // namespace UI::Screen::SwordCollection

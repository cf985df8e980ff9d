#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "game/core/ui_base.h"
#include "game/ui/lobby/animal_mix/animal_mix_screen.h"
#include "game/ui/lobby/animal_mix/fighter_status_ui.h"
#include "game/ui/lobby/home/home_screen.h"
#include "game/ui/lobby/sword_collection/sword_collection_screen.h"
#include "game/ui/lobby/trophy_road/trophy_road_screen.h"
#include "game/ui/lobby/tutorial/tutorial_body_part_popup.h"
#include "game/ui/lobby/unlock_reward/unlock_item_screen.h"
#include "game/ui/lobby/upgrade/upgrade_status_popup.h"

namespace UI::Screen {

// The lobby's screens and popups built under the kept-alive screen root, wired to each other,
// all hidden, with the lobby start that opens them once the tables and atlases are ready.
struct LobbyScreens {
  engine::Ref<AnimalMix::FighterStatusUI> fighterStatusUI;
  engine::Ref<Home::HomeScreen> home;
  engine::Ref<AnimalMix::AnimalMixScreen> animalMix;
  engine::Ref<SwordCollection::SwordCollectionScreen> swordCollection;
  engine::Ref<TrophyRoad::TrophyRoadScreen> trophyRoad;
  engine::Ref<UI::Popup::UpgradeStatus::UpgradeStatusPopup> upgradeStatus;
  engine::Ref<BodyPartTutorial::TutorialBodyPartPopup> tutorialBodyPart;
  engine::Ref<UnlockRewardScreen::UnlockItemScreen> unlockItem;

  // Build inside the root's construction scope.
  static LobbyScreens Build(const engine::Ref<engine::Transform>& root);
  // For the screen registry.
  std::vector<engine::Ref<UI::UIBase>> Screens() const;
};

}  // namespace UI::Screen

#pragma once

#include "engine/core/engine.h"
#include "game/ui/lobby/home/home_screen.h"
#include "game/ui/lobby/trophy_road/trophy_road_button.h"
#include "game/ui/lobby/upgrade/upgrade_status_popup.h"

namespace UI::Screen::Home {

// The home screen built in code.
struct HomeTemplates {
  struct Home {
    engine::Ref<HomeScreen> screen;
    // The road screen's builder needs the button it keeps up to date.
    engine::Ref<TrophyRoad::TrophyRoadButton> trophyRoadButton;
  };

  // "HomeScreen" under `parent`, hidden: the coin and diamond counters, the buttons to the
  // animal-mix and sword collections, the upgrade popup (over `upgradePopup`'s rows), the trophy
  // road and the settings, the hidden tutorial shortcut, and the battle button.
  // Register it with the screen registry.
  static Home BuildScreen(const engine::Ref<engine::Transform>& parent,
                          const engine::Ref<UI::Popup::UpgradeStatus::UpgradeStatusPopup>& upgradePopup);
};

}  // namespace UI::Screen::Home

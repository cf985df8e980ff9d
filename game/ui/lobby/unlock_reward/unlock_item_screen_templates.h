#pragma once

#include "engine/core/engine.h"
#include "game/ui/lobby/unlock_reward/unlock_item_screen.h"

namespace UI::Screen::UnlockRewardScreen {

// The unlock item screen's objects built in code, with its sprites from the shipped atlas
// "CollectionPanelAndIconAtlas".
struct UnlockItemScreenTemplates {
  // Seconds of the chest opening, and when its sound and smoke, the reveal of the reward picture
  // and the OK button come.
  static constexpr double ChestOpenSeconds = 1.5;
  static constexpr double OpenChestAt = 0.3;
  static constexpr double RevealRewardAt = 0.4;

  // The screen "UnlockItemScreen" under `parent`, hidden: title, sword badge, the two chest
  // pictures around the reward picture, the amount text, the smoke, the OK button and the chest
  // opening's timeline. Register it with the screen registry.
  static engine::Ref<UnlockItemScreen> BuildScreen(const engine::Ref<engine::Transform>& parent);
};

}  // namespace UI::Screen::UnlockRewardScreen

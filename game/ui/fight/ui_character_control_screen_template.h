#pragma once

#include "engine/core/engine.h"
#include "game/ui/fight/ui_character_control_screen.h"

namespace UI::Screen::InFight {

// The fight's control screen "UICharacterControlScreen", built in code: a touch pad over the
// whole screen for the camera with the pinch beside it, the stick at the lower left, the attack
// button at the lower right and the hidden bazooka cross-hair. Built hidden; register it with the
// screen registry.
struct UICharacterControlScreenTemplate {
  static engine::Ref<UICharacterControlScreen> Build(const engine::Ref<engine::Transform>& parent);
};

}  // namespace UI::Screen::InFight

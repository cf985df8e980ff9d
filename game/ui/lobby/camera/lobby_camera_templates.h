#pragma once

#include "engine/core/engine.h"
#include "game/ui/lobby/camera/camera_helper_on_change_screen.h"

namespace UI::CameraHelper {

// The lobby scene's camera built in code.
struct LobbyCameraTemplates {
  // The main camera with its face and side poses, turning `player` (the lobby model, standing at
  // the origin): from the front a little above head height at home, from the model's right and
  // closer on the collections, where the lower half of the screen holds the cards.
  static engine::Ref<CameraHelperOnChangeScreen> Build(const engine::Ref<Gameplay::Character::Player::Player>& player);
};

}  // namespace UI::CameraHelper

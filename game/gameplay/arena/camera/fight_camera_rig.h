#pragma once

#include "engine/core/engine.h"

namespace Gameplay::Character::CameraHelper {

class CameraController;

// The fight scene's cameras: the rig (CameraController) with its arm, the orbital camera that
// follows the rig once the player is assigned, the plain overview camera shown before that, and
// the main camera with its brain.
struct FightCameraRig {
  // The arm's starting distance behind the rig.
  static constexpr float ArmDistance = -7.0f;
  static constexpr float FieldOfView = 60.0f;

  static engine::Ref<CameraController> Build();
};

}  // namespace Gameplay::Character::CameraHelper

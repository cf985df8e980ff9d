#pragma once

#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace Gameplay::Character::Player {
class Player;
}

namespace UI::CameraHelper {

// The lobby camera: it moves between the face view (home screen) and the side view (the
// collections), turning the lobby model to match. A move stops the running one where it stands
// and starts from there. The last component created is the one the screens call.
class CameraHelperOnChangeScreen : public engine::Component {
 public:
  // Seconds of the move to each view.
  static constexpr double SideSeconds = 1.0;
  static constexpr double FaceSeconds = 1.5;

  engine::Ref<engine::Transform> currentCamera;
  engine::Ref<engine::Transform> targetFaceTrans;
  engine::Ref<engine::Transform> targetSideTrans;
  engine::Ref<Gameplay::Character::Player::Player> player;
  engine::Tween currentMoveCameraTween;
  engine::Tween currentRotateCameraTween;
  engine::Tween currentRotatePlayerTween;
  // The model's yaw in degrees in each view.
  float targetFaceYAxisRotation = 140.0f;
  float targetSideYAxisRotation = 180.0f;

  // None when no lobby camera lives.
  static engine::Ref<CameraHelperOnChangeScreen> Instance();

  void CameraToFace();
  void CameraToSide();

 protected:
  void Awake() override;
  // The face view at once.
  void OnEnable() override;
  void OnDisable() override { KillTweens(); }
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  void MoveTo(const engine::Transform& pose, float modelYaw, double seconds);
  void KillTweens();
};

}  // namespace UI::CameraHelper

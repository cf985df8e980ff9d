/*
 * Tweens the lobby camera and the player model between two poses. Each view change goes through
 * MoveTo, which kills the earlier tweens and starts new ones, and the component puts itself in one
 * static slot where the screens find it.
 */
#include "game/ui/lobby/camera/camera_helper_on_change_screen.h"

#include "engine/core/math.h"
#include "engine/tween/transform_tweens.h"
#include "game/gameplay/character/player/player.h"

namespace UI::CameraHelper {

namespace {

engine::Ref<CameraHelperOnChangeScreen>& Slot() {
  static engine::Ref<CameraHelperOnChangeScreen> instance;
  return instance;
}

}  // namespace

engine::Ref<CameraHelperOnChangeScreen> CameraHelperOnChangeScreen::Instance() { return Slot(); }

void CameraHelperOnChangeScreen::Awake() { Slot() = Self<CameraHelperOnChangeScreen>(); }

// Dereferences the face pose, so the pose references must be wired before the component is
// enabled.
void CameraHelperOnChangeScreen::OnEnable() { MoveTo(*targetFaceTrans, targetFaceYAxisRotation, 0.0); }

void CameraHelperOnChangeScreen::CameraToSide() { MoveTo(*targetSideTrans, targetSideYAxisRotation, SideSeconds); }

void CameraHelperOnChangeScreen::CameraToFace() { MoveTo(*targetFaceTrans, targetFaceYAxisRotation, FaceSeconds); }

void CameraHelperOnChangeScreen::MoveTo(const engine::Transform& pose, float modelYaw, double seconds) {
  // Without this an earlier tween and the new one would both drive the same transform.
  KillTweens();
  currentMoveCameraTween = engine::TweenPosition(currentCamera, pose.position(), seconds);
  currentRotateCameraTween = engine::TweenRotation(currentCamera, engine::math::EulerAngles(pose.rotation()), seconds);
  // The model is optional, and without it the camera still moves. Its pitch and roll are turned to
  // zero; only the yaw differs between the views.
  if (player) {
    currentRotatePlayerTween = engine::TweenRotation(player->owner().transformRef(), {0.0f, modelYaw, 0.0f}, seconds);
  }
}

void CameraHelperOnChangeScreen::KillTweens() {
  currentMoveCameraTween.Kill();
  currentRotateCameraTween.Kill();
  currentRotatePlayerTween.Kill();
}

void CameraHelperOnChangeScreen::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(currentCamera);
  map.Remap(targetFaceTrans);
  map.Remap(targetSideTrans);
  map.Remap(player);
}

}  // namespace UI::CameraHelper

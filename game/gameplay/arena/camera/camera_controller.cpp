/*
 * Places the rig on the player's anchor every frame, then turns it by touch pad or moves its arm
 * by pinch, and passes the arm's offset on to the orbital camera. One signal supplies the anchor
 * and swaps the cameras; the other starts a tween of the level-up scale. The arm distance is
 * tempCamOffset times that scale: pinching changes the first factor, level-ups the second. Without
 * an anchor, Update does nothing.
 */
#include "game/gameplay/arena/camera/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/orbital_follow.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pinch_axis.h"
#include "engine/ui/touch_pad.h"
#include "game/core/observer.h"
#include "game/core/signals.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/gameplay/character/player/player.h"

namespace Gameplay::Character::CameraHelper {

using CommonData::ConstSignalName;
using Utils::Pattern::Observer;

void CameraController::Start() {
  // The arm's position in the scene is the starting pinch distance, negative because the arm lies
  // behind the rig. From -7, a level-up scale of 1.2 moves the arm to -8.4.
  tempCamOffset = cameraRotateOnYAxisTrans->localPosition().z;
  Observer::Instance().AddObserver(ConstSignalName::ScaleCamByLevelUpSignal,
                                   {this, &CameraController::OnScaleCamByLevelUpSignal});
  Observer::Instance().AddObserver(ConstSignalName::AssignPlayerSignal,
                                   {this, &CameraController::OnAssignPlayerSignal});
}

// The observer is a shared instance, so both registrations made in Start are taken back here; one
// left behind would still name this component after its end.
void CameraController::OnDestroy() {
  Observer::Instance().RemoveObserver(ConstSignalName::ScaleCamByLevelUpSignal,
                                      {this, &CameraController::OnScaleCamByLevelUpSignal});
  Observer::Instance().RemoveObserver(ConstSignalName::AssignPlayerSignal,
                                      {this, &CameraController::OnAssignPlayerSignal});
}

// A payload of another type clears the anchor and leaves the cameras as they are. A signal without
// a player still swaps the cameras, but the rig then stays where it is.
void CameraController::OnAssignPlayerSignal(const std::any& data) {
  const auto* signal = std::any_cast<Signals::AssignPlayerSignal>(&data);
  if (signal == nullptr) {
    playerCameraRoot = {};
    return;
  }
  plainCamera->gameObject()->SetActive(false);
  orbitalCamera->gameObject()->SetActive(true);
  orbitalFollow = orbitalCamera->GetComponent<engine::OrbitalFollow>();
  const auto& player = signal->Player;
  if (!player) {
    playerCameraRoot = {};
    return;
  }
  // The anchor is chosen once per signal; a later change of PlayerUseBazooka has no effect here
  // until the player is assigned again.
  playerCameraRoot =
      Data::CacheInGame::Instance().PlayerUseBazooka ? player->bazookaCameraRoot : player->playerCameraRoot;
}

void CameraController::OnScaleCamByLevelUpSignal(const std::any& data) {
  const auto* signal = std::any_cast<Signals::ScaleCamByLevelUpSignal>(&data);
  if (signal == nullptr) return;
  const float oldScale = scaleCamByLevelUp;
  scaleCamByLevelUp = signal->CamScale;
  // The new scale is already stored while the arm is still on its way, so a pinch zoom now would
  // jump to the full scale. This flag holds it back.
  isSmoothZoom = true;
  // A second level-up during a zoom runs beside the first; the first to finish ends the wait.
  engine::TweenFloat(oldScale, scaleCamByLevelUp, SmoothZoomDuration, [this](float value) { SmoothZoomCam(value); },
                     Self<CameraController>())
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] { StopSmoothZoom(); });
}

void CameraController::Update() {
  if (!playerCameraRoot) return;
  SetCameraControllerToCameraAnchor();
  // While pinching the rig does not turn.
  const float pinch = PinchValue();
  // A pinch during a level-up zoom neither turns the rig nor zooms; the tween moves the arm and
  // refreshes the follow offset itself.
  if (pinch == 0.0f) {
    LookRotation();
  } else if (!isSmoothZoom) {
    ZoomCam();
  }
  if (useFov && playerRigidbody) SetFOVBySpeed(playerRigidbody->speed());
}

void CameraController::SetCameraControllerToCameraAnchor() { transform().set_position(playerCameraRoot->position()); }

void CameraController::LookRotation() {
  // Without a pad the rig keeps its turn, but the camera still has to sit on the arm.
  if (touchpad) TurnByTouchPad();
  SetCameraFollowOffsetToCameraRotateOnYAxisTrans();
}

void CameraController::TurnByTouchPad() {
  const float dt = engine::Time::deltaTime();
  const glm::vec3 angles = transform().localEulerAngles();
  float pitch = angles.x + dt * touchpad->Axis("Y") * RotateSpeed;
  // Angles above 180 count as negative tilts, so there are two limits. A pitch of 80 is cut to 75,
  // and 280, which is -80, is raised to 285, which is -75. A small negative value such as -5
  // passes both tests unchanged.
  if (pitch > 180.0f && pitch < 360.0f - PitchLimit) {
    pitch = 360.0f - PitchLimit;
  } else if (pitch > PitchLimit && pitch < 180.0f) {
    pitch = PitchLimit;
  }
  const float yaw = angles.y + dt * touchpad->Axis("X") * RotateSpeed;
  transform().set_localEulerAngles({pitch, yaw, angles.z});
}

void CameraController::ZoomCam() {
  // The clamp applies before the level-up scale, so the arm itself may go past MinZAxis: -12 at
  // scale 1.5 puts it at -18. A positive pinch value brings the camera closer.
  tempCamOffset = std::clamp(tempCamOffset + PinchValue(), MinZAxis, MaxZAxis);
  SetArmDistance(tempCamOffset * scaleCamByLevelUp);
}

// The value is the scale on its way from old to new. tempCamOffset stays untouched, so the pinch
// distance survives the zoom.
void CameraController::SmoothZoomCam(float value) { SetArmDistance(tempCamOffset * value); }

void CameraController::StopSmoothZoom() { isSmoothZoom = false; }

void CameraController::SetArmDistance(float distance) {
  cameraRotateOnYAxisTrans->set_localPosition({0.0f, 0.0f, distance});
  SetCameraFollowOffsetToCameraRotateOnYAxisTrans();
}

void CameraController::SetCameraFollowOffsetToCameraRotateOnYAxisTrans() {
  if (!orbitalFollow) return;
  // Both positions are in world space, so the difference carries the rig's rotation and has to be
  // taken after the rig has turned or the arm has moved. With no pitch and the arm at -7, a yaw of
  // 0 gives (0, 0, -7) and a yaw of 90 gives (-7, 0, 0).
  orbitalFollow->set_followOffset(cameraRotateOnYAxisTrans->position() - transform().position());
}

void CameraController::SetFOVBySpeed(float speed) {
  if (!orbitalCamera) return;
  // With the default fields, a speed of 6.5 gives t = 0.5 and a target of 95 degrees. speedMax
  // must differ from speedDefault, or this divides by zero.
  const float t = std::clamp((speed - speedDefault) / (speedMax - speedDefault), 0.0f, 1.0f);
  const float target = fovDefault + t * (fovMax - fovDefault);
  const float current = orbitalCamera->fieldOfView();
  const float gap = std::abs(current - target);
  // The step is the full fovChangeSpeedMax while the gap is one degree or more, and shrinks below
  // that. With the defaults, going from 80 to 95 takes five calls of 3 degrees; the last lands
  // exactly on the target because a gap no larger than the step is closed at once.
  const float step = fovChangeSpeedMin + (fovChangeSpeedMax - fovChangeSpeedMin) * std::min(gap, 1.0f);
  orbitalCamera->set_fieldOfView(gap <= step ? target : current + (target > current ? step : -step));
}

float CameraController::PinchValue() const { return axisInputPinchGesture ? axisInputPinchGesture->value() : 0.0f; }

// Covers each Ref field of the class; a new one needs its line here too.
void CameraController::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(touchpad);
  map.Remap(axisInputPinchGesture);
  map.Remap(orbitalCamera);
  map.Remap(plainCamera);
  map.Remap(cameraRotateOnYAxisTrans);
  map.Remap(playerCameraRoot);
  map.Remap(orbitalFollow);
  map.Remap(playerRigidbody);
}

}  // namespace Gameplay::Character::CameraHelper

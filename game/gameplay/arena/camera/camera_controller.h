#pragma once

#include <any>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class OrbitalFollow;
class PinchAxis;
class Rigidbody;
class TouchPad;
class Transform;
class VirtualCamera;
}  // namespace engine

namespace Gameplay::Character::CameraHelper {

// The fight camera rig, on the rig's root. The root sits on the player's camera anchor and its
// local rotation is the orbit; the arm child sits at (0, 0, distance) behind it, and the orbital
// camera is kept at the arm through its follow offset. Dragging the touch pad turns the rig,
// pinching moves the arm, each level-up of the player scales the arm distance over 3 seconds,
// and optionally the field of view widens with a body's speed.
class CameraController : public engine::Component {
 public:
  static constexpr float MinZAxis = -12.0f;
  static constexpr float MaxZAxis = -1.0f;
  // Seconds of the arm's move after a level-up.
  static constexpr double SmoothZoomDuration = 3.0;
  // Degrees a full axis turns the rig per second.
  static constexpr float RotateSpeed = 100.0f;
  // The pitch stays within this many degrees of the horizontal.
  static constexpr float PitchLimit = 75.0f;

  // Set by the fight HUD when the player is assigned.
  engine::Ref<engine::TouchPad> touchpad;
  engine::Ref<engine::PinchAxis> axisInputPinchGesture;
  // Scene objects.
  engine::Ref<engine::VirtualCamera> orbitalCamera;
  engine::Ref<engine::VirtualCamera> plainCamera;
  engine::Ref<engine::Transform> cameraRotateOnYAxisTrans;
  // The anchor followed; none before the player is assigned.
  engine::Ref<engine::Transform> playerCameraRoot;
  // The orbital camera's follow component, fetched on assignment.
  engine::Ref<engine::OrbitalFollow> orbitalFollow;
  float scaleCamByLevelUp = 1.0f;
  // The pinch distance before the level-up scale.
  float tempCamOffset = 0.0f;
  // A level-up zoom is running; pinch zoom waits for it.
  bool isSmoothZoom = false;
  // Field of view by speed.
  bool useFov = false;
  engine::Ref<engine::Rigidbody> playerRigidbody;
  float fovDefault = 80.0f;
  float fovMax = 110.0f;
  float speedDefault = 3.0f;
  float speedMax = 10.0f;
  float fovChangeSpeedMin = 0.2f;
  float fovChangeSpeedMax = 3.0f;

  // The payload is a Signals::AssignPlayerSignal; none clears the anchor.
  void OnAssignPlayerSignal(const std::any& data);
  // The payload is a Signals::ScaleCamByLevelUpSignal; none does nothing.
  void OnScaleCamByLevelUpSignal(const std::any& data);

  void SetCameraControllerToCameraAnchor();
  void LookRotation();
  void ZoomCam();
  void SetFOVBySpeed(float speed);
  void SetCameraFollowOffsetToCameraRotateOnYAxisTrans();
  void SmoothZoomCam(float value);
  void StopSmoothZoom();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  void TurnByTouchPad();
  void SetArmDistance(float distance);
  float PinchValue() const;
};

}  // namespace Gameplay::Character::CameraHelper

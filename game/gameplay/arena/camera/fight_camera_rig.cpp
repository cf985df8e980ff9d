/*
 * Builds the camera objects in code and wires them together: the arm is a child of the rig, the
 * orbital camera follows and looks at the rig, and the controller gets both cameras and the arm.
 * The touch pad, the pinch input and the player's anchor are left unset, and the controller stays
 * idle until it has an anchor.
 */
#include "game/gameplay/arena/camera/fight_camera_rig.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/orbital_follow.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "game/gameplay/arena/camera/camera_controller.h"

namespace Gameplay::Character::CameraHelper {

using engine::GameObject;

engine::Ref<CameraController> FightCameraRig::Build() {
  auto rigObject = GameObject::Create("CameraRig");
  // The starting orbit, from which touch pad turns carry on. At this pitch the arm, 7 behind, sits
  // about 2.4 above the rig and 6.6 back.
  rigObject->transform().set_localEulerAngles({20.0f, 0.0f, 0.0f});
  auto arm = GameObject::Create("CameraArm", rigObject->transformRef());
  arm->transform().set_localPosition({0.0f, 0.0f, ArmDistance});

  auto orbitalObject = GameObject::Create("OrbitalCamera");
  auto orbital = orbitalObject->AddComponent<engine::VirtualCamera>();
  orbital->set_fieldOfView(FieldOfView);
  orbital->set_follow(rigObject->transformRef());
  orbital->set_lookAt(rigObject->transformRef());
  // The controller looks this component up on the orbital camera when the player is assigned;
  // without it the follow offset is never set.
  orbitalObject->AddComponent<engine::OrbitalFollow>();
  orbitalObject->SetActive(false);

  auto plainObject = GameObject::Create("PlainCamera");
  plainObject->transform().SetPositionAndRotation({0.0f, 30.0f, -24.0f}, engine::math::Euler(50.0f, 0.0f, 0.0f));
  auto plain = plainObject->AddComponent<engine::VirtualCamera>();
  plain->set_fieldOfView(FieldOfView);

  auto mainCamera = GameObject::Create("Main Camera");
  mainCamera->set_tag(engine::Camera::kMainCameraTag);
  mainCamera->AddComponent<engine::Camera>()->set_fieldOfView(FieldOfView);
  mainCamera->AddComponent<engine::CameraBrain>();

  auto rig = rigObject->AddComponent<CameraController>();
  rig->orbitalCamera = orbital;
  rig->plainCamera = plain;
  // The controller's Start reads its first pinch distance through this reference, so it must be
  // set by then.
  rig->cameraRotateOnYAxisTrans = arm->transformRef();
  return rig;
}

}  // namespace Gameplay::Character::CameraHelper

#include "game/ui/lobby/camera/lobby_camera_templates.h"

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "game/gameplay/character/player/player.h"

namespace UI::CameraHelper {

namespace {

engine::Ref<engine::Transform> Pose(const char* name, const engine::Ref<engine::Transform>& parent,
                                    const glm::vec3& position, const glm::vec3& eulerDegrees) {
  auto pose = engine::GameObject::Create(name, parent);
  pose->transform().set_position(position);
  pose->transform().set_rotation(engine::math::Euler(eulerDegrees));
  return pose->transformRef();
}

}  // namespace

engine::Ref<CameraHelperOnChangeScreen> LobbyCameraTemplates::Build(
    const engine::Ref<Gameplay::Character::Player::Player>& player) {
  // Wired whole before it starts: it takes the face pose when enabled.
  engine::ConstructionScope scope;
  auto root = engine::GameObject::Create("LobbyCamera");
  auto cameraObject = engine::GameObject::Create("Camera", root->transformRef());
  cameraObject->set_tag(engine::Camera::kMainCameraTag);
  cameraObject->AddComponent<engine::Camera>();
  auto helper = root->AddComponent<CameraHelperOnChangeScreen>();
  helper->currentCamera = cameraObject->transformRef();
  // The camera looks along its +z: the face pose stands in front of the model and looks back.
  helper->targetFaceTrans = Pose("FacePose", root->transformRef(), {0.0f, 1.8f, -4.5f}, {8.0f, 0.0f, 0.0f});
  helper->targetSideTrans = Pose("SidePose", root->transformRef(), {1.2f, 1.2f, -3.2f}, {5.0f, -10.0f, 0.0f});
  helper->player = player;
  return helper;
}

}  // namespace UI::CameraHelper

#include "game/scenes/lobby_scene.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "game/core/boot/lobby_scene_manager.h"
#include "game/gameplay/character/player/player_templates.h"

namespace Scenes {

using engine::GameObject;

void BuildLobbyScene(engine::Scene&) {
  GameObject::Create("LobbySceneManager")->AddComponent<Manager::LobbySceneManager>();

  auto camera = GameObject::Create("Main Camera");
  camera->set_tag(engine::Camera::kMainCameraTag);
  camera->transform().set_position({0.0f, 1.6f, -4.0f});
  camera->AddComponent<engine::Camera>();

  engine::Instantiate(Gameplay::Character::Player::PlayerTemplates::Lobby());
}

}  // namespace Scenes

/*
 * Creates the lobby's manager, makes a fighter from the lobby player template and builds the lobby
 * cameras for it.
 */
#include "game/scenes/lobby_scene.h"

#include "engine/core/engine.h"
#include "game/core/boot/lobby_scene_manager.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/player/player_templates.h"
#include "game/ui/lobby/camera/lobby_camera_templates.h"

namespace Scenes {

using engine::GameObject;

void BuildLobbyScene(engine::Scene&) {
  GameObject::Create("LobbySceneManager")->AddComponent<Manager::LobbySceneManager>();

  // The fighter has to exist before the cameras, because their builder takes its Player component.
  auto player = engine::Instantiate(Gameplay::Character::Player::PlayerTemplates::Lobby())
                    ->GetComponent<Gameplay::Character::Player::Player>();
  UI::CameraHelper::LobbyCameraTemplates::Build(player);
}

}  // namespace Scenes

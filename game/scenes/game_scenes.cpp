/*
 * Ties scene indexes to the functions that build the scenes: boot, loading and lobby are
 * registered here, while the fight scene is registered through its own class.
 */
#include "game/scenes/game_scenes.h"

#include "game/core/boot/scene_index.h"
#include "game/gameplay/arena/level/fight_scene.h"
#include "game/scenes/boot_scene.h"
#include "game/scenes/loading_scene.h"
#include "game/scenes/lobby_scene.h"

namespace Scenes {

void RegisterGameScenes(engine::Runtime& runtime) {
  runtime.RegisterScene(SceneIndex::Boot, "Boot", BuildBootScene);
  runtime.RegisterScene(SceneIndex::Loading, "Loading", BuildLoadingScene);
  runtime.RegisterScene(SceneIndex::Lobby, "Lobby", BuildLobbyScene);
  Gameplay::Level::FightScene::Register(runtime);
}

}  // namespace Scenes

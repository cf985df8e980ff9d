/*
 * Registers the fight scene in two steps: the maps become prefabs at registration, and the stored
 * builder makes the scene's objects when the scene is built. Nothing is placed here; the loader,
 * the spawner and the camera rig only get their references and counts, and start work as
 * components.
 */
#include "game/gameplay/arena/level/fight_scene.h"

#include <vector>

#include "engine/core/engine.h"
#include "game/gameplay/arena/bots/enemy_template.h"
#include "game/gameplay/arena/camera/camera_controller.h"
#include "game/gameplay/arena/camera/fight_camera_rig.h"
#include "game/gameplay/arena/level/arena_map.h"
#include "game/gameplay/arena/level/arena_map_template.h"
#include "game/gameplay/arena/level/enemy_list_spawn_controller.h"
#include "game/gameplay/arena/level/level_loader.h"
#include "game/gameplay/character/player/player_templates.h"
#include "game/ui/fight/assign_player_to_script.h"

namespace Gameplay::Level {

void FightScene::Register(engine::Runtime& runtime) {
  std::vector<engine::Prefab> maps;
  for (auto& map : ArenaMaps::LoadShipped()) maps.push_back(ArenaMapTemplate::Map(std::move(map)));
  Register(runtime, std::move(maps));
}

void FightScene::Register(engine::Runtime& runtime, std::vector<engine::Prefab> maps, BotCounts counts) {
  // The builder owns the maps and counts, because it runs after Register has returned. It copies
  // the maps into the loader rather than moving them, so the scene can be built again.
  runtime.RegisterScene(BuildIndex, Name, [maps = std::move(maps), counts](engine::Scene&) {
    engine::GameObject::Create("LevelLoader")->AddComponent<LevelLoader>()->mapReferences = maps;
    auto spawner = engine::GameObject::Create("EnemyListSpawnController")->AddComponent<EnemyListSpawnController>();
    spawner->enemyPrefab = Character::Enemy::EnemyTemplate::Bot();
    spawner->playerPrefab = Character::Player::PlayerTemplates::Fight();
    spawner->strongerEnemy = counts.stronger;
    spawner->equalEnemy = counts.equal;
    spawner->weakerEnemy = counts.weaker;
    auto rig = Character::CameraHelper::FightCameraRig::Build();
    rig->owner().AddComponent<::UI::AssignPlayerToScript>()->cameraController = rig;
  });
}

}  // namespace Gameplay::Level

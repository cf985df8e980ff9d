#include "app/scene_catalog.h"

#include "app/demo_scene.h"
#include "app/world_demo_scene.h"
#include "game/gameplay/character/fight_demo.h"

namespace app {

const std::vector<SceneEntry>& SceneCatalog() {
  static const std::vector<SceneEntry> catalog = {
      {"fight", "a scripted fight of the player's fighter against a sparring bot", 16.0,
       Gameplay::Character::Practice::RegisterFighterDemoScene},
      {"world", "physics, a trigger, a navigation agent and an animator", 7.0, RegisterWorldDemoScene},
      {"engine", "lifecycle, routine, invoke, tween and a saved setting", 2.0, RegisterDemoScene},
  };
  return catalog;
}

const SceneEntry* FindScene(const std::string& name) {
  for (const auto& entry : SceneCatalog()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace app

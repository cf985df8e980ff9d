/*
 * Keeps one fixed table of the scenes a run can pick and finds an entry by its exact,
 * case-sensitive name.
 */
#include "app/scene_catalog.h"

#include "app/demo_scene.h"
#include "app/fight_run_scene.h"
#include "app/world_demo_scene.h"

namespace app {

const std::vector<SceneEntry>& SceneCatalog() {
  // Built on the first call and then kept, so pointers from FindScene stay valid.
  static const std::vector<SceneEntry> catalog = {
      {"fight", "a fight on the map the seed draws, the player played by the autopilot", 75.0,
       [](engine::Runtime& runtime, int buildIndex) { RegisterFightRunScene(runtime, buildIndex); }},
      {"world", "physics, a trigger, a navigation agent and an animator", 7.0, RegisterWorldDemoScene},
      {"engine", "lifecycle, routine, invoke, tween and a saved setting", 2.0, RegisterDemoScene},
  };
  return catalog;
}

const SceneEntry* FindScene(const std::string& name) {
  for (const auto& entry : SceneCatalog()) {
    if (entry.name == name) return &entry;
  }
  // An unknown name gives null.
  return nullptr;
}

}  // namespace app

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"

namespace app {

// The scenes the arena command can run, with how long each needs to show what it does.
struct SceneEntry {
  std::string name;
  std::string description;
  double defaultSeconds;
  std::function<void(engine::Runtime&, int buildIndex)> registerScene;
};

const std::vector<SceneEntry>& SceneCatalog();
const SceneEntry* FindScene(const std::string& name);

}  // namespace app

#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace Gameplay::Level {

// Puts the arena map chosen in the lobby (CacheInGame::RandomMapIndex) into the fight scene, as
// a child of its own object, a frame after the scene starts.
class LevelLoader : public engine::Component {
 public:
  // Set in the scene: the maps by number.
  std::vector<engine::Prefab> mapReferences;

  void LoadLevel();

 protected:
  void Start() override { LoadLevel(); }
};

}  // namespace Gameplay::Level

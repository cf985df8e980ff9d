#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/engine.h"

namespace Gameplay::Level {

// A map's spawn points. When the map starts it becomes the fight's spawn source, shuffles its
// points and announces that placing can begin ("StartSpawnPlayerAndEnemySignal"); the spawner
// then takes the points in turn, the player first.
class SpawnEnemyPoint : public engine::Component {
 public:
  // Set in the map.
  std::vector<engine::Ref<engine::Transform>> spawnPoint;
  int spawnIndex = 0;

  // The next point's position; none once every point has been handed out (a point may lie at
  // the origin, so no position can stand for "none left").
  std::optional<glm::vec3> GetNextSpawnPoint();
  // Points not handed out yet.
  int RemainingSpawnPoints() const;

 protected:
  void Start() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(spawnPoint); }
};

}  // namespace Gameplay::Level

#pragma once

#include <any>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/engine.h"

namespace Gameplay::Character::Enemy {
class Enemy;
}

namespace Gameplay::Level {

// Turns the loaded map into a running fight and ends it. On "StartSpawnPlayerAndEnemySignal" it
// places the player's fighter and then the bots one per frame (stronger, equal, weaker than the
// player), hands the player to the controls and the camera and the bots' bars to their screen;
// it counts bot deaths to end the fight with the victory screen, and brings the player back on
// "RevivePlayerSignal".
class EnemyListSpawnController : public engine::Component {
 public:
  // Scaled time from the last bot's death to the victory screen.
  static constexpr int VictoryDelayMs = 2000;

  // Set in the scene.
  engine::Prefab enemyPrefab;
  engine::Prefab playerPrefab;
  int strongerEnemy = 1;
  int equalEnemy = 3;
  int weakerEnemy = 11;

  int nameIndexCount = 0;
  int deadEnemyCount = 0;

  // "StartSpawnPlayerAndEnemySignal": starts the spawn sequence; the player is placed within
  // the call, the bots after its waits.
  void AssignEnemyBodyPartAndWeapon(const std::any& data);
  // Places one bot one rarity step from the player; false when no spawn point was left.
  bool SpawnEnemy(int rarityDif);
  // The next spawn point of the map; none when every point has been handed out.
  std::optional<glm::vec3> RandomSpawnInCurrentSpawnEnemyPointOfLevel();
  // "EnemyDeadSignal".
  void CheckIfAllEnemyDead(const std::any& data);
  void WaitToShowVictory();
  // "RevivePlayerSignal".
  void RevivePlayer(const std::any& data);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // The rarity difference of each bot in placing order: stronger, equal, then weaker.
  std::vector<int> RarityOrder() const;
  engine::Routine SpawnSequence();
  static engine::Task<> ShowVictoryLater();
};

}  // namespace Gameplay::Level

/*
 * Hands out a map's points in shuffled order, one per call, through an index that only grows.
 */
#include "game/gameplay/arena/level/spawn_enemy_point.h"

#include "game/core/observer.h"
#include "game/core/random_util.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"

namespace Gameplay::Level {

void SpawnEnemyPoint::Start() {
  // Registering and shuffling come before the signal, because the spawner takes its first point
  // within the Notify call.
  Data::CacheInGame::Instance().CurrentSpawnEnemyPointOfLevel = Self<SpawnEnemyPoint>();
  Utils::RandomUtil::Shuffle(spawnPoint);
  Utils::Pattern::Observer::Instance().Notify(CommonData::ConstSignalName::StartSpawnPlayerAndEnemySignal);
}

void SpawnEnemyPoint::OnDestroy() {
  auto& current = Data::CacheInGame::Instance().CurrentSpawnEnemyPointOfLevel;
  // Clears the entry only if it is still this one, so a map started later keeps its own.
  if (current.get() == this) current = {};
}

std::optional<glm::vec3> SpawnEnemyPoint::GetNextSpawnPoint() {
  if (spawnIndex >= static_cast<int>(spawnPoint.size())) return std::nullopt;
  return spawnPoint[static_cast<std::size_t>(spawnIndex++)]->position();
}

int SpawnEnemyPoint::RemainingSpawnPoints() const {
  return std::max(0, static_cast<int>(spawnPoint.size()) - spawnIndex);
}

}  // namespace Gameplay::Level

/*
 * Brings the chosen map into the scene one frame late, as a task nobody waits for.
 */
#include "game/gameplay/arena/level/level_loader.h"

#include <string>

#include "game/data/cache_in_game.h"

namespace Gameplay::Level {

namespace {

// Both arguments are taken by value because the forgotten task outlives LoadLevel's call; the
// parent may be destroyed during the wait, so it is tested afterwards.
engine::Task<> LoadUnder(engine::Prefab map, engine::Ref<engine::Transform> parent) {
  co_await engine::Async::NextFrame();
  if (parent) engine::Instantiate(map, parent);
}

}  // namespace

void LevelLoader::LoadLevel() {
  const int index = Data::CacheInGame::Instance().RandomMapIndex;
  if (index < 0 || index >= static_cast<int>(mapReferences.size())) {
    engine::Log::Error("No arena map " + std::to_string(index) + " of " + std::to_string(mapReferences.size()));
    return;
  }
  LoadUnder(mapReferences[static_cast<std::size_t>(index)], owner().transformRef()).Forget();
}

}  // namespace Gameplay::Level

/*
 * Fills the cache's tables in a coroutine that Awake starts, waiting for the end of a frame before
 * each read. Between reads the cache holds some tables and lacks others, so a reader that needs
 * them all has to look at TablesRead first. LoadTable joins the folder and the table name into the
 * resource path.
 */
#include "game/data/blueprint_loader.h"

#include <string>

#include "game/data/blueprint_helper.h"
#include "game/data/cache_in_game.h"

namespace Blueprint {

namespace {

template <class T>
void LoadTable(const char* name, T& holder) {
  ProjectUtils::BlueprintHelper::LoadBlueprintDataToCacheInGame(std::string(BlueprintLoader::RootPath) + name, holder);
}

}  // namespace

void BlueprintLoader::Awake() { StartCoroutine(LoadAllTables()); }

engine::Routine BlueprintLoader::LoadAllTables() {
  Data::CacheInGame& cache = Data::CacheInGame::Instance();
  co_await engine::WaitForEndOfFrame();
  LoadTable(AnimalMixData, cache.AnimalMixArr);
  co_await engine::WaitForEndOfFrame();
  LoadTable(CharacterSizeByLevelUpData, cache.CharacterSizeByLevelUpArr);
  co_await engine::WaitForEndOfFrame();
  LoadTable(CharacterStatusByUpgradeData, cache.CharacterStatusByUpgradeArr);
  co_await engine::WaitForEndOfFrame();
  LoadTable(SwordCollectionData, cache.SwordCollectionArr);
  co_await engine::WaitForEndOfFrame();
  LoadTable(FakeNameData, cache.FakeNameArr);
  co_await engine::WaitForEndOfFrame();
  LoadTable(InGameRankRewardData, cache.InGameRankRewardArray);
  co_await engine::WaitForEndOfFrame();
  LoadTable(PlayerRankingData, cache.PlayerRankingArray);
  // Reached only when no read has thrown, so a failed load does not set it.
  cache.TablesRead = true;
}

void BlueprintLoader::ShowData() const {
  for (const auto& row : Data::CacheInGame::Instance().AnimalMixArr.data) engine::Log::Info(row.Animal);
}

}  // namespace Blueprint

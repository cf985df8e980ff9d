/*
 * Fills the shared table cache and the user profile that the fighters read. LoadFighterTables has
 * to run before PrepareProfile for the profile to get a sword, since that sword comes from the
 * cached table.
 */
#include "tests/support/practice/practice_data.h"

#include <string>

#include "game/data/blueprint_helper.h"
#include "game/data/blueprint_loader.h"
#include "game/data/cache_in_game.h"
#include "game/data/user_local_data.h"

namespace practice {

void LoadFighterTables() {
  using Blueprint::BlueprintLoader;
  using ProjectUtils::BlueprintHelper;
  auto& cache = Data::CacheInGame::Instance();
  auto path = [](const char* table) { return std::string(BlueprintLoader::RootPath) + table; };
  BlueprintHelper::LoadBlueprintDataToCacheInGame(path(BlueprintLoader::AnimalMixData), cache.AnimalMixArr);
  BlueprintHelper::LoadBlueprintDataToCacheInGame(path(BlueprintLoader::CharacterSizeByLevelUpData),
                                                  cache.CharacterSizeByLevelUpArr);
  BlueprintHelper::LoadBlueprintDataToCacheInGame(path(BlueprintLoader::CharacterStatusByUpgradeData),
                                                  cache.CharacterStatusByUpgradeArr);
  BlueprintHelper::LoadBlueprintDataToCacheInGame(path(BlueprintLoader::SwordCollectionData), cache.SwordCollectionArr);
}

void PrepareProfile() {
  auto& profile = Data::UserLocalData::Instance();
  // Assigning a blank object clears what was there before while references to the singleton stay
  // valid. InitData then starts from that blank state.
  profile = Data::UserLocalData{};
  profile.InitData();
  const auto& swords = Data::CacheInGame::Instance().SwordCollectionArr.data;
  // Without loaded swords this step is skipped silently, and the profile stays as InitData left
  // it.
  if (!swords.empty()) profile.EquipSword(swords.front());
}

}  // namespace practice

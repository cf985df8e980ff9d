#pragma once

#include "game/data/blueprint_helper.h"
#include "game/data/cache_in_game.h"
#include "game/data/user_local_data.h"
#include "tests/support/log_capture.h"

namespace lobby_testing {

// The shipped tables the lobby's fighter and its rewards read, in the cache, and a first-run
// profile that owns and wears the first sword.
inline void PrepareShippedLobby() {
  testing_support::LogCapture quiet;
  auto& cache = Data::CacheInGame::Instance();
  using ProjectUtils::BlueprintHelper;
  BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/AnimalMixData", cache.AnimalMixArr);
  BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/CharacterSizeByLevelUpData",
                                                  cache.CharacterSizeByLevelUpArr);
  BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/CharacterStatusByUpgradeData",
                                                  cache.CharacterStatusByUpgradeArr);
  BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/SwordCollectionData", cache.SwordCollectionArr);
  BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/PlayerRankingData", cache.PlayerRankingArray);
  cache.TablesRead = true;  // as the table loader leaves it: the road may build
  auto& profile = Data::UserLocalData::Instance();
  profile.InitData();
  profile.CurrentSword = cache.SwordCollectionArr.data.front();
  profile.OwnedSwords = {cache.SwordCollectionArr.data.front()};
}

}  // namespace lobby_testing

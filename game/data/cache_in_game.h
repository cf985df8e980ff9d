#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "game/core/project_singleton.h"
#include "game/data/blueprint_data.h"

namespace Gameplay::Character {
class ICharacterBase;
}
namespace Gameplay::Level {
class SpawnEnemyPoint;
}

namespace Data {

// The process-wide, never-saved store every subsystem reads: the seven data tables, lookups over
// them, and what one step of the fight flow hands to the next.
class CacheInGame : public Utils::Pattern::ProjectSingleton<CacheInGame> {
 public:
  using AnimalMixArray = Blueprint::BlueprintData::AnimalMixArray;
  using CharacterSizeByLevelUpArray = Blueprint::BlueprintData::CharacterSizeByLevelUpArray;
  using CharacterStatusByUpgradeArray = Blueprint::BlueprintData::CharacterStatusByUpgradeArray;
  using SwordCollectionArray = Blueprint::BlueprintData::SwordCollectionArray;
  using FakeNameArray = Blueprint::BlueprintData::FakeNameArray;
  using InGameRankRewardArrayType = Blueprint::BlueprintData::InGameRankRewardArray;
  using PlayerRankingArrayType = Blueprint::BlueprintData::PlayerRankingArray;
  using CharacterStatusByUpgradeClass = Blueprint::BlueprintData::CharacterStatusByUpgradeClass;
  using PlayerRankingClass = Blueprint::BlueprintData::PlayerRankingClass;

  CacheInGame() = default;

  // The tables, replaced by the table loader.
  AnimalMixArray AnimalMixArr;
  CharacterSizeByLevelUpArray CharacterSizeByLevelUpArr;
  CharacterStatusByUpgradeArray CharacterStatusByUpgradeArr;
  SwordCollectionArray SwordCollectionArr;
  FakeNameArray FakeNameArr;
  InGameRankRewardArrayType InGameRankRewardArray;
  PlayerRankingArrayType PlayerRankingArray;
  // Set once the table loader has read all seven.
  bool TablesRead = false;

  // The coming or current fight.
  std::vector<std::string> FakeNameInGameList;  // the n-th spawned bot takes the n-th name
  std::vector<engine::Ref<Gameplay::Character::ICharacterBase>> CharacterBaseInFightList;  // bots, spawn order
  bool FightHasStop = false;
  glm::vec3 PlayerDeadPoint{0.0f};
  bool PlayerUseBazooka = false;
  int RandomMapIndex = 0;
  engine::Ref<Gameplay::Level::SpawnEnemyPoint> CurrentSpawnEnemyPointOfLevel;
  int totalLevel = -1;  // -1: not fixed yet
  std::vector<int> excludeLevelIndexList;
  int tempMapIndex = -1;

  // The first row with that level; none when the table has no such row.
  const CharacterStatusByUpgradeClass* GetCharacterStatusByUpgradeClassByLevel(int level) const;
  // A stat at `level` can still be raised: the level is below the number of upgrade rows.
  bool CheckIfCanUpgrade(int level) const;
  // The last row whose threshold the saved trophy points have reached; none below the first row.
  const PlayerRankingClass* GetPlayerRankingClassByTrophyPoint() const;
  // An index in [0, total) that does not repeat until every index has been drawn. The first call
  // fixes the total; later arguments are ignored. A total of 0 gives -1 and records nothing.
  int RandomLevelIndex(int readTotalLevel);
};

}  // namespace Data

/*
 * Answers lookups over the loaded tables and draws level indices without early repeats. The
 * returned row pointers point into the table vectors, so they dangle once a table is replaced.
 * Until the tables are read, the row lookups give null.
 */
#include "game/data/cache_in_game.h"

#include <algorithm>

#include "game/core/random_util.h"
#include "game/data/user_local_data.h"

namespace Data {

const CacheInGame::CharacterStatusByUpgradeClass* CacheInGame::GetCharacterStatusByUpgradeClassByLevel(
    int level) const {
  const auto& rows = CharacterStatusByUpgradeArr.data;
  auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& candidate) { return candidate.Level == level; });
  return row == rows.end() ? nullptr : &*row;
}

bool CacheInGame::CheckIfCanUpgrade(int level) const {
  return level < static_cast<int>(CharacterStatusByUpgradeArr.data.size());
}

const CacheInGame::PlayerRankingClass* CacheInGame::GetPlayerRankingClassByTrophyPoint() const {
  const int trophyPoint = UserLocalData::Instance().TrophyPoint;
  const auto& rows = PlayerRankingArray.data;
  // Searches backwards because the rows ascend: with thresholds 0, 100, 300 and 150 points it
  // stops at 100.
  auto row = std::find_if(rows.rbegin(), rows.rend(),
                          [&](const PlayerRankingClass& candidate) { return candidate.TrophyPoint <= trophyPoint; });
  return row == rows.rend() ? nullptr : &*row;
}

int CacheInGame::RandomLevelIndex(int readTotalLevel) {
  if (totalLevel == -1) totalLevel = readTotalLevel;
  // With a total of 3 and 2, 0, 1 drawn, the fourth call starts afresh and may give 1 again.
  if (static_cast<int>(excludeLevelIndexList.size()) == totalLevel) excludeLevelIndexList.clear();
  const int index = Utils::RandomUtil::GetRandomValueExceptValues(excludeLevelIndexList, 0, totalLevel);
  if (index >= 0) excludeLevelIndexList.push_back(index);
  return index;
}

}  // namespace Data

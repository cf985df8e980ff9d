/*
 * Chooses a bot's sword by rarity and shows its model. ShowSword turns the player's sword and the
 * rarity difference into a rung of rarityIncreaseOnNum, and RandomSwordByRarity draws a table row
 * of that rarity. The row stays in currentSword, where EnemyStatus reads its damage, so this comes
 * before the status.
 */
#include "game/gameplay/arena/bots/enemy_weapon_equip_controller.h"

#include <algorithm>
#include <stdexcept>

#include "game/core/random_util.h"
#include "game/data/cache_in_game.h"
#include "game/data/user_local_data.h"

namespace Gameplay::Enemy::Weapon {

void EnemyWeaponEquipController::ShowSword(int rarityDif) {
  const auto& playerSword = Data::UserLocalData::Instance().CurrentSword;
  int i = 0;
  if (playerSword) {
    const auto found = std::find(rarityIncreaseOnNum.begin(), rarityIncreaseOnNum.end(), playerSword->Category);
    // A category that is not on the ladder leaves i at 0, like having no sword.
    if (found != rarityIncreaseOnNum.end()) i = static_cast<int>(found - rarityIncreaseOnNum.begin());
  }
  const int top = static_cast<int>(rarityIncreaseOnNum.size()) - 1;
  // An Epic sword is rung 2: rarityDif 1 gives Legendary, and 2 gives 4, held at 3. The sum is a
  // signed int so that -1 from rung 0 can be held at 0.
  RandomSwordByRarity(rarityIncreaseOnNum[static_cast<std::size_t>(std::clamp(rarityDif + i, 0, top))]);
}

void EnemyWeaponEquipController::RandomSwordByRarity(const std::string& rarity) {
  std::vector<Blueprint::BlueprintData::SwordCollectionClass> swords;
  for (const auto& sword : Data::CacheInGame::Instance().SwordCollectionArr.data) {
    if (sword.Category == rarity) swords.push_back(sword);
  }
  currentSword = Utils::RandomUtil::GetRandomValueInList(swords);
  if (!currentSword) throw std::runtime_error("The sword table has no " + rarity + " sword for a bot");
  const auto id = static_cast<std::size_t>(currentSword->WeaponID);
  // The checks run left to right, so swordList is indexed only once id is known to be in range.
  if (currentSword->WeaponID < 0 || id >= swordList.size() || !swordList[id]) {
    throw std::runtime_error("The bot has no model of sword " + std::to_string(currentSword->WeaponID));
  }
  swordList[id]->SetActive(true);
}

void EnemyWeaponEquipController::RemapReferences(const engine::ReferenceMap& map) {
  for (auto& sword : swordList) map.Remap(sword);
}

}  // namespace Gameplay::Enemy::Weapon

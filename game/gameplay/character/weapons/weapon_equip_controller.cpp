/*
 * Switches which weapon model a fighter shows by setting game objects active or inactive. The
 * profile's sword and an id passed in go through the same bounds-checked lookup, so an id outside
 * the list ends in a warning and no sword.
 */
#include "game/gameplay/character/weapons/weapon_equip_controller.h"

#include <string>

#include "game/data/cache_in_game.h"
#include "game/data/user_local_data.h"

namespace Gameplay::Player::Weapon {

// With three models in swordList, ids 0 to 2 return an entry, while -1 or 3 logs and returns an
// empty reference. Callers test the result before using it.
engine::Ref<engine::GameObject> WeaponEquipController::SwordModel(int weaponId) const {
  if (weaponId < 0 || weaponId >= static_cast<int>(swordList.size())) {
    engine::Log::Warning("WeaponEquipController: no sword model for WeaponID " + std::to_string(weaponId));
    return {};
  }
  return swordList[static_cast<std::size_t>(weaponId)];
}

void WeaponEquipController::ShowEquippedWeapon() {
  const auto& currentSword = Data::UserLocalData::Instance().CurrentSword;
  const auto sword = currentSword ? SwordModel(currentSword->WeaponID) : engine::Ref<engine::GameObject>();
  if (Data::CacheInGame::Instance().PlayerUseBazooka) {
    if (bazookaObj) bazookaObj->SetActive(true);
    if (sword) sword->SetActive(false);
  } else if (sword) {
    sword->SetActive(true);
  }
}

void WeaponEquipController::ChangeWeapon(int weaponId) {
  for (const auto& model : swordList) {
    if (model) model->SetActive(false);
  }
  if (auto sword = SwordModel(weaponId)) sword->SetActive(true);
}

void WeaponEquipController::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(swordList);
  map.Remap(bazookaObj);
}

}  // namespace Gameplay::Player::Weapon

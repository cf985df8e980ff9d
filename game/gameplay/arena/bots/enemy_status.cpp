/*
 * Adds up a bot's health, damage and speed from its worn parts, its sword and randomly drawn
 * upgrade levels, then applies the totals. RandomEnemyStatus runs the steps and needs the parts
 * and sword to be chosen already. Each step adds to the fields in place, so running it twice on
 * one bot would count everything twice.
 */
#include "game/gameplay/arena/bots/enemy_status.h"

#include <stdexcept>
#include <string>

#include "game/core/random_util.h"
#include "game/core/string_helper.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/arena/bots/enemy.h"
#include "game/gameplay/arena/bots/enemy_body_part_controller.h"
#include "game/gameplay/arena/bots/enemy_weapon_equip_controller.h"
#include "game/ui/fight/start_fight_prepare_screen.h"

namespace Gameplay::Character::Enemy {

namespace {

using ProjectUtils::StringHelper;

// A missing row is a fault of the tables: the bot cannot be set up, and the spawner stops.
const Data::CacheInGame::CharacterStatusByUpgradeClass& UpgradeRow(int level) {
  // The lookup gives null for an unknown level; otherwise the caller gets a reference to the row,
  // not a copy.
  const auto* row = Data::CacheInGame::Instance().GetCharacterStatusByUpgradeClassByLevel(level);
  if (row == nullptr) throw std::runtime_error("No upgrade row for level " + std::to_string(level));
  return *row;
}

}  // namespace

void EnemyStatus::RandomEnemyStatus(const engine::Ref<Enemy>& enemy) {
  currentEnemy = enemy;
  UpdateStatusFromBodyPart(*enemy);
  UpdateStatusFromSword(*enemy);
  UpdateStatusByRandomUpgradeLevel();
  // Applying comes last, since it passes on the finished Speed and Damage.
  AssignCharacterStatusToWeaponAndMovement(true);
  if (auto ui = Manager::UIManager::Instance()) {
    StartFightPrepareScreen = ui->GetUI<UI::Screen::TextDisplay::StartFightPrepareScreen>(
        CommonData::ConstUiName::StartFightPrepareScreen);
  }
}

void EnemyStatus::UpdateStatusFromBodyPart(const Enemy& enemy) {
  for (const auto& part : enemy.enemyBodyPartController->currentBodyPart) {
    Health += StringHelper::ConvertStringToSignedNumber(part.HP);
    Damage += StringHelper::ConvertStringToSignedNumber(part.Damage);
    Speed += static_cast<float>(StringHelper::ConvertStringToSignedNumber(part.Speed));
  }
}

void EnemyStatus::UpdateStatusFromSword(const Enemy& enemy) {
  // No sword drawn yet means no bonus, not an error.
  if (const auto& sword = enemy.enemyWeaponEquipController->currentSword) Damage += sword->Damage;
}

void EnemyStatus::UpdateStatusByRandomUpgradeLevel() {
  const auto& profile = Data::UserLocalData::Instance();
  // The three levels are drawn independently, so a bot can be above the player in one stat and
  // below in another.
  const int h = GetRandomBasicStatusLevel(profile.HpUpgradeLevel);
  const int d = GetRandomBasicStatusLevel(profile.DamageUpgradeLevel);
  const int s = GetRandomBasicStatusLevel(profile.SpeedUpgradeLevel);
  Health += UpgradeRow(h).HPValue;
  Damage += UpgradeRow(d).DamageValue;
  Speed += static_cast<float>(StringHelper::ConvertStringToSignedNumber(UpgradeRow(s).SpeedValue));
}

int EnemyStatus::GetRandomBasicStatusLevel(int playerStatus) {
  // The upper bound is exclusive: player level 5 gives 3 to 7.
  const int r = Utils::RandomUtil::GetRandomValueInRange(playerStatus - 2, playerStatus + 3);
  // With 10 rows the highest level is 9, so a player at 9 draws 7 to 11 and the bot gets 9 in
  // three cases of five. At the low end, player level 1 draws -1 to 3 and the bot gets 1 equally
  // often.
  const int highest = static_cast<int>(Data::CacheInGame::Instance().CharacterStatusByUpgradeArr.data.size()) - 1;
  if (r < 1) return 1;
  if (r > highest) return highest;
  return r;
}

void EnemyStatus::AssignCharacterStatusToWeaponAndMovement(bool isUpdateDamage) {
  AssignSpeed(Speed);
  // With isUpdateDamage false, the damage applied earlier stays as it is.
  if (isUpdateDamage) AssignDamage(static_cast<float>(Damage));
  CurrentCharacterBase = currentEnemy;
}

void EnemyStatus::RemapReferences(const engine::ReferenceMap& map) {
  // This override replaces the base version, so the base call is what keeps the inherited
  // references remapped.
  CharacterStatus::RemapReferences(map);
  map.Remap(currentEnemy);
}

}  // namespace Gameplay::Character::Enemy

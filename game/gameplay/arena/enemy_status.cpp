/*
 * Applies the bot's speed, and its damage when asked, through the inherited status methods, then
 * records the bot as the status's fighter.
 */
#include "game/gameplay/arena/enemy_status.h"

#include "game/gameplay/arena/enemy.h"

namespace Gameplay::Character::Enemy {

void EnemyStatus::AssignCharacterStatusToWeaponAndMovement(bool isUpdateDamage) {
  AssignSpeed(Speed);
  if (isUpdateDamage) AssignDamage(static_cast<float>(Damage));
  CurrentCharacterBase = currentEnemy;
}

void EnemyStatus::RemapReferences(const engine::ReferenceMap& map) {
  CharacterStatus::RemapReferences(map);
  map.Remap(currentEnemy);
}

}  // namespace Gameplay::Character::Enemy

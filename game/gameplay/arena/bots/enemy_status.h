#pragma once

#include "game/gameplay/character/status/character_status.h"

namespace Gameplay::Character::Enemy {

class Enemy;

// A bot's status: what its worn parts and sword give, plus upgrade rows drawn around the
// player's own upgrade levels, added to the template's starting values.
class EnemyStatus : public Gameplay::Character::Player::CharacterStatus {
 public:
  engine::Ref<Enemy> currentEnemy;

  // The status at placement, after the loadout: parts, sword, drawn upgrades, then applied and
  // tied to the floating-number screen.
  void RandomEnemyStatus(const engine::Ref<Enemy>& enemy);
  void UpdateStatusFromBodyPart(const Enemy& enemy);
  void UpdateStatusFromSword(const Enemy& enemy);
  // One draw per stat, in the order health, damage, speed; a drawn level without its row throws.
  void UpdateStatusByRandomUpgradeLevel();
  // A level from playerStatus - 2 to playerStatus + 2, uniformly, kept within 1 and the number
  // of upgrade rows minus one.
  static int GetRandomBasicStatusLevel(int playerStatus);

  // Applies Speed (which moves no bot) and Damage when asked, and names the bot.
  void AssignCharacterStatusToWeaponAndMovement(bool isUpdateDamage) override;

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace Gameplay::Character::Enemy

#pragma once

#include "game/gameplay/character/character_status.h"

namespace Gameplay::Character::Enemy {

class Enemy;

// A bot's status. This names the bot as the status's fighter; the draw of the bot's build comes
// with the bot's loadout.
class EnemyStatus : public Gameplay::Character::Player::CharacterStatus {
 public:
  engine::Ref<Enemy> currentEnemy;

  // Applies Speed (which moves no bot) and Damage when asked, and names the bot.
  void AssignCharacterStatusToWeaponAndMovement(bool isUpdateDamage) override;

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace Gameplay::Character::Enemy

#pragma once

#include "engine/core/engine.h"
#include "game/gameplay/character/weapons/i_weapon.h"

namespace Gameplay::Character::Player::Weapon::Sword {

class MeleeAttack;

// Forwards a fighter's attack requests to the weapon in use, chosen each time it is enabled: the
// bazooka for a player who fights on after a revive, the sword otherwise.
class UseWeaponController : public engine::Component {
 public:
  engine::Ref<MeleeAttack> meleeAttack;
  // Only the player's template has one.
  engine::Ref<IWeapon> bazookaAttack;
  engine::Ref<IWeapon> currentWeapon;

  void Attack();

 protected:
  void OnEnable() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace Gameplay::Character::Player::Weapon::Sword

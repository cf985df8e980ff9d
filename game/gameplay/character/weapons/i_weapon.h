#pragma once

namespace Gameplay::Character::Player::Weapon {

// A fighter's weapon: the sword or, after a revive, the bazooka.
class IWeapon {
 public:
  virtual ~IWeapon() = default;

  // Starts an attack when the weapon is ready; otherwise nothing happens.
  virtual void Attack() = 0;

 protected:
  IWeapon() = default;
  IWeapon(const IWeapon&) = default;
  IWeapon& operator=(const IWeapon&) = default;
};

}  // namespace Gameplay::Character::Player::Weapon

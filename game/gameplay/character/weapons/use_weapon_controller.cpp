/*
 * Picks the weapon on enable and passes attacks on to it, so a change of PlayerUseBazooka takes
 * effect only at the next enable.
 */
#include "game/gameplay/character/weapons/use_weapon_controller.h"

#include "game/data/cache_in_game.h"
#include "game/gameplay/character/weapons/melee_attack.h"

namespace Gameplay::Character::Player::Weapon::Sword {

void UseWeaponController::OnEnable() {
  if (Data::CacheInGame::Instance().PlayerUseBazooka && bazookaAttack) {
    currentWeapon = bazookaAttack;
  } else {
    currentWeapon = meleeAttack;
  }
  // IWeapon offers no access to its object, so a cross-cast to Component is needed to switch that
  // object on.
  if (auto* weapon = dynamic_cast<engine::Component*>(currentWeapon.get()); weapon && currentWeapon) {
    weapon->owner().SetActive(true);
  }
}

void UseWeaponController::Attack() {
  if (currentWeapon) currentWeapon->Attack();
}

void UseWeaponController::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(meleeAttack);
  map.Remap(bazookaAttack);
  map.Remap(currentWeapon);
}

}  // namespace Gameplay::Character::Player::Weapon::Sword

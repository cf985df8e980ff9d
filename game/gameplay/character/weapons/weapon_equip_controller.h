#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace Gameplay::Player::Weapon {

// Shows the fighter's sword model, chosen by the sword's WeaponID (its place in swordList), or
// the bazooka for a player who fights on after a revive. No sword in the profile shows none.
class WeaponEquipController : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> swordList;
  engine::Ref<engine::GameObject> bazookaObj;

  // With the bazooka flag of the fight: the bazooka shown and the equipped sword hidden;
  // otherwise the equipped sword shown. Other models are left as they are.
  void ShowEquippedWeapon();
  // Hides every sword model, then shows the one at weaponId (none when there is no such model).
  void ChangeWeapon(int weaponId);

 protected:
  void OnEnable() override { ShowEquippedWeapon(); }
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  engine::Ref<engine::GameObject> SwordModel(int weaponId) const;
};

}  // namespace Gameplay::Player::Weapon

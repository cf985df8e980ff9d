#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "game/data/blueprint_data.h"

namespace Gameplay::Enemy::Weapon {

// Arms a bot with a random sword one rung of the rarity ladder above or below the player's (or
// level with it), kept on the ladder.
class EnemyWeaponEquipController : public engine::Component {
 public:
  // Set on the template, indexed by WeaponID, every model hidden.
  std::vector<engine::Ref<engine::GameObject>> swordList;
  std::vector<std::string> rarityIncreaseOnNum{"Common", "Rare", "Epic", "Legendary"};
  // None until drawn; the status adds its Damage.
  std::optional<Blueprint::BlueprintData::SwordCollectionClass> currentSword;

  // A player without a sword counts as the ladder's first rung.
  void ShowSword(int rarityDif);
  // A missing sword of that rarity, or model of the drawn WeaponID, stops the set-up (throws).
  void RandomSwordByRarity(const std::string& rarity);

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace Gameplay::Enemy::Weapon

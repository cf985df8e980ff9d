#pragma once

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/gameplay/character/i_character_base.h"

namespace Gameplay::Item {

class SpawnItemPlace;

// Base of the power-ups on the item places. The first fighter (layer "Character") whose collider
// enters the item takes it: the item's power goes to the fighter, its place shows a new item 15 s
// later, and the item goes (a destroyed item receives no further entries).
class ItemInFight : public engine::Component {
 public:
  engine::Ref<SpawnItemPlace> spawnItemPlace;

 protected:
  // What the item does to the fighter that takes it.
  virtual void ApplyPower(const engine::Ref<Character::ICharacterBase>& fighter) = 0;

  void OnTriggerEnter(const engine::Ref<engine::Collider>& other) override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace Gameplay::Item

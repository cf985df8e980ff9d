#pragma once

#include "engine/core/engine.h"
#include "engine/physics/collider.h"

namespace Gameplay::Character::Enemy {
class Enemy;
}

namespace Gameplay::Character::Enemy::Weapon::Sword {

// A bot's striking distance, on its attack volume: another fighter stepping in is attacked (also
// out of a knock-back); a weaker fighter stepping out is chased. The chased fighter staying
// within it is attacked again, or a bot that reached its target would stand there unarmed.
class AttackRange : public engine::Component {
 public:
  engine::Ref<Enemy> enemy;

 protected:
  void OnTriggerEnter(const engine::Ref<engine::Collider>& other) override;
  void OnTriggerStay(const engine::Ref<engine::Collider>& other) override;
  void OnTriggerExit(const engine::Ref<engine::Collider>& other) override;
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(enemy); }
};

}  // namespace Gameplay::Character::Enemy::Weapon::Sword

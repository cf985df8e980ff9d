#pragma once

#include "engine/core/engine.h"
#include "engine/physics/collider.h"

namespace Gameplay::Character::Enemy {

class Enemy;

// A bot's sight, on its sight volume: another fighter coming into view becomes the target and is
// chased, unless the bot is being knocked back.
class EnemyDetector : public engine::Component {
 public:
  engine::Ref<Enemy> me;

 protected:
  void OnTriggerEnter(const engine::Ref<engine::Collider>& other) override;
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(me); }
};

}  // namespace Gameplay::Character::Enemy

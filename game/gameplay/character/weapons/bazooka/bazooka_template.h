#pragma once

#include "engine/animation/animator.h"
#include "engine/core/engine.h"

namespace Gameplay::Character::Player::Weapon::Bazooka {

class BazookaAttack;

// The bazooka on the player's template (inside a construction scope): the weapon on the
// fighter, its muzzle at the tip of the bazooka model, and a pool of hidden projectiles, each a
// trigger sphere on a body without gravity with its explosion effect.
struct BazookaTemplate {
  static constexpr int PoolSize = 3;
  static constexpr float ProjectileSpeed = 25.0f;
  static constexpr float ProjectileRadius = 0.25f;

  // `visual` turns to aim; `bazookaModel` is the model the muzzle sits at.
  static engine::Ref<BazookaAttack> Add(engine::GameObject& fighter, const engine::Ref<engine::Animator>& animator,
                                        const engine::Ref<engine::Transform>& visual,
                                        const engine::Ref<engine::GameObject>& bazookaModel);
};

}  // namespace Gameplay::Character::Player::Weapon::Bazooka

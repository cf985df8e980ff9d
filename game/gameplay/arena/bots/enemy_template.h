#pragma once

#include "engine/core/instantiate.h"

namespace Gameplay::Character::Enemy {

// The bot's template, built from the data tables in the cache when it is instantiated (so the
// tables must be loaded first): layer "Character" on the root with a kinematic body and a
// navigation agent; the models, the sight and the attack volumes lie under disableOnDie, so a
// hidden bot neither shows nor notices anyone.
struct EnemyTemplate {
  // Sizes of the sight and striking volumes and the agent's settings.
  static constexpr float SightRadius = 7.0f;
  static constexpr float AttackRangeRadius = 1.3f;
  static constexpr float MoveSpeed = 3.5f;
  static constexpr float StoppingDistance = 0.8f;
  // A push of 300 over one 0.02 s step gives 6 units per second; the drag stops it within a second.
  static constexpr float Mass = 1.0f;
  static constexpr float Drag = 4.0f;

  static engine::Prefab Bot();
};

}  // namespace Gameplay::Character::Enemy

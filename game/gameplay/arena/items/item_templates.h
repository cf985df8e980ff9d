#pragma once

#include <vector>

#include "engine/core/instantiate.h"

namespace Gameplay::Item {

// The four power-ups an item place shows: each root carries its trigger sphere and its
// ItemInFight; the speed-up and double-damage effects and the worn shield are children that
// move onto the fighter who takes the item.
struct ItemTemplates {
  static constexpr float TriggerRadius = 0.5f;

  static engine::Prefab Health();
  static engine::Prefab SpeedUp();
  static engine::Prefab DoubleDamage();
  static engine::Prefab Shield();
  // The four, in that order: what every item place of a map offers.
  static std::vector<engine::Prefab> All();
};

}  // namespace Gameplay::Item

#pragma once

#include "engine/core/instantiate.h"

namespace Gameplay::Item::Crystal {

// The experience crystal the maps scatter: a trigger sphere, its visible model and a hidden
// pick-up effect.
struct ExpCrystalTemplate {
  static constexpr float TriggerRadius = 0.5f;

  static engine::Prefab Crystal();
};

}  // namespace Gameplay::Item::Crystal

#pragma once

#include "engine/core/engine.h"

namespace Gameplay::Item::Shield {

// The shield a fighter wears (its status's shieldOnCharacter); it absorbs one weapon hit.
class ShieldOnCharacter : public engine::Component {
 public:
  // The shield took a hit: its object goes.
  void ShieldEventOnCharacter() { engine::Destroy(gameObject()); }
};

}  // namespace Gameplay::Item::Shield

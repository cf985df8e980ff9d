#pragma once

#include "engine/core/engine.h"

namespace Gameplay::Character {

// Turns its object toward a target at a bounded rate, each frame while a target is set.
class RotateDirectionController : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  float speed = 1.0f;  // radians per second

 protected:
  void Update() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace Gameplay::Character

#pragma once

#include <glm/glm.hpp>

#include "engine/core/engine.h"

// Turns its object toward a point that trails the target: each frame the point closes the
// fraction clamp(frame time x speed, 0, 1) of its distance to the target.
class LookAtTarget : public engine::Component {
 public:
  engine::Ref<engine::Transform> _target;
  float _speed = 0.5f;
  glm::vec3 _lookAtTarget{0.0f};

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(_target); }
  void Update() override;
};

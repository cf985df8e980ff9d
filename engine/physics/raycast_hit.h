#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"

namespace engine {

class Collider;

// Whether a query sees trigger colliders: as Physics::queriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Where a ray or a swept sphere met a collider.
struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // of the surface hit, pointing back toward the query
  float distance = 0.0f;   // along the query's direction from its origin
  Ref<Collider> collider;
};

}  // namespace engine

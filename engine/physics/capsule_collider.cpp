/*
 * Passes the capsule's settings to ScaledCapsule, with the direction's value serving as the axis
 * index.
 */
#include "engine/physics/capsule_collider.h"

namespace engine {

ColliderShape CapsuleCollider::ShapeForScale(const glm::vec3& lossyScale) const {
  return ScaledCapsule(center_, radius_, height_, static_cast<int>(direction_), lossyScale);
}

}  // namespace engine

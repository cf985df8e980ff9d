/*
 * Scales the sphere's local settings into a collider shape.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>

namespace engine {

ColliderShape SphereCollider::ShapeForScale(const glm::vec3& lossyScale) const {
  const glm::vec3 scale = glm::abs(lossyScale);
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Sphere;
  // The signed scale mirrors the offset, while the radius needs magnitudes: scale (-2, 1, 1) turns
  // 0.5 into 1.
  shape.center = center_ * lossyScale;
  shape.radius = radius_ * std::max({scale.x, scale.y, scale.z});
  return shape;
}

}  // namespace engine

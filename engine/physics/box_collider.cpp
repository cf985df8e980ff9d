/*
 * Scales the box's local settings into a world-unit shape.
 */
#include "engine/physics/box_collider.h"

namespace engine {

ColliderShape BoxCollider::ShapeForScale(const glm::vec3& lossyScale) const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.center = center_ * lossyScale;
  // A mirrored scale still gives positive extents: size 2 at scale -3 gives 3.
  shape.halfExtents = glm::abs(size_ * lossyScale) * 0.5f;
  return shape;
}

}  // namespace engine

/*
 * Places scaled shapes in the world and computes their axis-aligned bounds.
 */
#include "engine/physics/collider_shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::vec3 ColliderShape::WorldCenter(const glm::vec3& objectPosition, const glm::quat& objectRotation) const {
  return objectPosition + objectRotation * center;
}

glm::quat ColliderShape::WorldRotation(const glm::quat& objectRotation) const {
  // Only the orientation is dropped for upright shapes; WorldCenter still rotates their offset.
  return upright ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : objectRotation;
}

Bounds ColliderShape::WorldBounds(const glm::vec3& objectPosition, const glm::quat& objectRotation) const {
  const glm::mat3 basis = glm::mat3_cast(WorldRotation(objectRotation));
  // Complete for a sphere; a box overwrites all three values and a capsule adds its segment.
  glm::vec3 extents(radius);
  if (kind == Kind::Box) {
    // Each world axis gathers the box's half extents along it.
    for (int row = 0; row < 3; ++row) {
      extents[row] = std::fabs(basis[0][row]) * halfExtents.x + std::fabs(basis[1][row]) * halfExtents.y +
                     std::fabs(basis[2][row]) * halfExtents.z;
    }
  } else if (kind == Kind::Capsule) {
    // From the centre to a cap's centre: height 2 and radius 0.5 give 0.5.
    const glm::vec3 segment = basis[axis] * (height * 0.5f - radius);
    extents += glm::abs(segment);
  }
  return Bounds{WorldCenter(objectPosition, objectRotation), extents};
}

ColliderShape ScaledCapsule(const glm::vec3& center, float radius, float height, int axis,
                            const glm::vec3& lossyScale) {
  const glm::vec3 scale = glm::abs(lossyScale);
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Capsule;
  shape.center = center * lossyScale;
  shape.axis = axis;
  // The modulo picks the other two axes: for Y, Z and X. Radius 0.5 at scale (2, 1, 3) becomes
  // 1.5.
  shape.radius = radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  // Never shorter than its two caps: there, height 2 is raised to 3.
  shape.height = std::max(height * scale[axis], shape.radius * 2.0f);
  return shape;
}

}  // namespace engine

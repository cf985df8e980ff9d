/*
 * Tests a box against each plane in turn and drops it at the first plane that rules it out.
 */
#include "engine/render/frustum.h"

namespace engine {

bool Frustum::Intersects(const Bounds& box) const {
  for (const Plane& plane : planes) {
    // The box corner farthest along the plane's normal.
    glm::vec3 corner = box.center + glm::vec3(plane.normal.x >= 0.0f ? box.extents.x : -box.extents.x,
                                              plane.normal.y >= 0.0f ? box.extents.y : -box.extents.y,
                                              plane.normal.z >= 0.0f ? box.extents.z : -box.extents.z);
    if (plane.GetDistanceToPoint(corner) < 0.0f) return false;
  }
  // A box just outside an edge of the frustum can still get here.
  return true;
}

}  // namespace engine

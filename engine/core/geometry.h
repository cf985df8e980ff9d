/*
 * Value types for picking and overlap tests: a ray evaluated by distance, and a box whose corners
 * are derived from center and extents on each call.
 */
#pragma once

#include <glm/glm.hpp>

namespace engine {

// A half-line from origin along a unit direction.
struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Axis-aligned box by centre and half extents.
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};

  glm::vec3 size() const { return extents * 2.0f; }
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  bool Contains(const glm::vec3& point) const {
    glm::vec3 low = min(), high = max();
    return point.x >= low.x && point.y >= low.y && point.z >= low.z && point.x <= high.x &&
           point.y <= high.y && point.z <= high.z;
  }
  // Works on corners: center 0 and extents 1 with a point at x = 3 give low -1 and high 3, so
  // center 1 and extents 2.
  void Encapsulate(const glm::vec3& point) {
    glm::vec3 low = glm::min(min(), point), high = glm::max(max(), point);
    center = (low + high) * 0.5f;
    extents = (high - low) * 0.5f;
  }
};

}  // namespace engine

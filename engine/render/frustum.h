#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/core/geometry.h"

namespace engine {

// A plane as normal and distance: points with dot(normal, p) + distance >= 0 are on its inner side.
struct Plane {
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;

  static Plane FromNormalAndPoint(const glm::vec3& normal, const glm::vec3& point) {
    glm::vec3 unit = glm::normalize(normal);
    return {unit, -glm::dot(unit, point)};
  }
  float GetDistanceToPoint(const glm::vec3& point) const { return glm::dot(normal, point) + distance; }
};

// Six inward-facing planes (left, right, bottom, top, near, far).
struct Frustum {
  std::array<Plane, 6> planes;

  // Conservative box test: false only when the box lies wholly outside one plane.
  bool Intersects(const Bounds& box) const;
};

}  // namespace engine

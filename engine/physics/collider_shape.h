#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/geometry.h"

namespace engine {

// A collider's shape in world units (its object's scale applied), placed relative to its
// object: `center` is the offset from the object's origin in the object's rotated frame.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };

  Kind kind = Kind::Box;
  glm::vec3 center{0.0f};
  glm::vec3 halfExtents{0.0f};  // box
  float radius = 0.0f;          // sphere and capsule
  float height = 0.0f;          // capsule, end to end; at least twice the radius
  int axis = 1;                 // capsule: 0 X, 1 Y, 2 Z
  bool upright = false;         // keeps to the world axes whatever the object's rotation

  bool operator==(const ColliderShape&) const = default;

  // Where the shape sits in the world for its object's position and rotation.
  glm::vec3 WorldCenter(const glm::vec3& objectPosition, const glm::quat& objectRotation) const;
  glm::quat WorldRotation(const glm::quat& objectRotation) const;
  // The world-space box around the placed shape.
  Bounds WorldBounds(const glm::vec3& objectPosition, const glm::quat& objectRotation) const;
};

// A capsule's world shape from its local settings: the height scales with its axis, the radius
// with the larger of the other two axes.
ColliderShape ScaledCapsule(const glm::vec3& center, float radius, float height, int axis,
                            const glm::vec3& lossyScale);

}  // namespace engine

#pragma once

#include "engine/physics/collider.h"

namespace engine {

enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

// A capsule around `center` (local offset) along one local axis; `height` is end to end. The
// height scales with that axis, the radius with the larger of the other two.
class CapsuleCollider final : public Collider {
 public:
  CapsuleCollider() = default;
  CapsuleCollider(const glm::vec3& center, float radius, float height, CapsuleAxis direction = CapsuleAxis::Y)
      : center_(center), radius_(radius), height_(height), direction_(direction) {}

  glm::vec3 center() const { return center_; }
  void set_center(const glm::vec3& center) {
    center_ = center;
    NoteSettingsChanged();
  }
  float radius() const { return radius_; }
  void set_radius(float radius) {
    radius_ = radius;
    NoteSettingsChanged();
  }
  float height() const { return height_; }
  void set_height(float height) {
    height_ = height;
    NoteSettingsChanged();
  }
  CapsuleAxis direction() const { return direction_; }
  void set_direction(CapsuleAxis direction) {
    direction_ = direction;
    NoteSettingsChanged();
  }

  ColliderShape ShapeForScale(const glm::vec3& lossyScale) const override;

 private:
  glm::vec3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  CapsuleAxis direction_ = CapsuleAxis::Y;
};

}  // namespace engine

#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A sphere around `center` (local offset); the radius grows with the largest scale axis.
class SphereCollider final : public Collider {
 public:
  SphereCollider() = default;
  explicit SphereCollider(const glm::vec3& center, float radius = 0.5f) : center_(center), radius_(radius) {}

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

  ColliderShape ShapeForScale(const glm::vec3& lossyScale) const override;

 private:
  glm::vec3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace engine

/*
 * Declares the box collider, whose setters advance the settings clock shared by all colliders so
 * that the world knows to read shapes again.
 */
#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A box of `size` (local units) around `center` (local offset).
class BoxCollider final : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(const glm::vec3& center, const glm::vec3& size = glm::vec3(1.0f))
      : center_(center), size_(size) {}

  glm::vec3 center() const { return center_; }
  void set_center(const glm::vec3& center) {
    center_ = center;
    NoteSettingsChanged();
  }
  glm::vec3 size() const { return size_; }
  void set_size(const glm::vec3& size) {
    size_ = size;
    NoteSettingsChanged();
  }

  ColliderShape ShapeForScale(const glm::vec3& lossyScale) const override;

 private:
  // Writing either field without NoteSettingsChanged could leave the world with the old shape
  // while the collider stands still.
  glm::vec3 center_{0.0f};
  glm::vec3 size_{1.0f};
};

}  // namespace engine

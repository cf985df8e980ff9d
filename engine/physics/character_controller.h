#pragma once

#include <glm/glm.hpp>

#include "engine/physics/collider.h"

namespace engine {

// Which sides touched something during the last Move (bit flags).
enum class CollisionFlags : unsigned { None = 0, Sides = 1u << 0, Above = 1u << 1, Below = 1u << 2 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

// A character's body: an upright capsule moved only by Move, which slides it along the static
// and kinematic geometry it meets instead of passing through. It climbs steps up to stepOffset
// and floors up to slopeLimit degrees steep, and keeps skinWidth of room to what it touches.
// To other objects it is a solid collider that sets off their triggers; dynamic bodies bump
// into it without moving it. It never acts as a trigger.
class CharacterController final : public Collider {
 public:
  CharacterController() = default;
  // The copy has the settings; its contact state starts afresh.
  CharacterController(const CharacterController& other);

  // Moves by a world displacement, colliding and sliding; reports what was touched. On a
  // disabled controller or an inactive object it does nothing and returns None.
  CollisionFlags Move(const glm::vec3& motion);

  bool isGrounded() const { return HasFlag(collisionFlags_, CollisionFlags::Below); }
  CollisionFlags collisionFlags() const { return collisionFlags_; }
  // The last Move's actual displacement over the frame's time.
  glm::vec3 velocity() const { return velocity_; }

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
  float skinWidth() const { return skinWidth_; }
  void set_skinWidth(float width) { skinWidth_ = width; }
  float stepOffset() const { return stepOffset_; }
  void set_stepOffset(float offset) { stepOffset_ = offset; }
  float slopeLimit() const { return slopeLimit_; }
  void set_slopeLimit(float degrees) { slopeLimit_ = degrees; }

  ColliderShape ShapeForScale(const glm::vec3& lossyScale) const override;

 private:
  glm::vec3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  float skinWidth_ = 0.08f;
  float stepOffset_ = 0.3f;
  float slopeLimit_ = 45.0f;

  CollisionFlags collisionFlags_ = CollisionFlags::None;
  glm::vec3 velocity_{0.0f};
};

}  // namespace engine

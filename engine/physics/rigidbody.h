#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class PhysicsWorld;
namespace physics_detail {
struct BodyRecord;
}

// How AddForce changes a body's velocity (m = mass, dt = the physics step).
enum class ForceMode {
  Force,          // over the next step: dv = F dt / m
  Acceleration,   // over the next step: dv = F dt
  Impulse,        // at once: dv = F / m
  VelocityChange  // at once: dv = F
};

// Axes a dynamic body may not move along or turn about (bit flags).
enum class RigidbodyConstraints : unsigned {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) == static_cast<unsigned>(flag);
}

// A body the physics world moves. Dynamic: gravity, forces and contacts move it and it writes
// its object's transform after every step (code that moves the transform teleports it).
// Kinematic: it follows its object's transform (moved by code or an agent) and pushes dynamic
// bodies without being pushed. The colliders on its object and below it move with it.
//
// Drag slows velocity by 1 / (1 + drag dt) each step, before that step's forces apply, so a
// force's gain over the step is exactly F dt / m.
class Rigidbody final : public Component {
 public:
  Rigidbody() = default;
  // The copy has the settings, not the motion.
  Rigidbody(const Rigidbody& other);

  float mass() const { return mass_; }
  void set_mass(float mass);
  float drag() const { return drag_; }
  void set_drag(float drag) { drag_ = drag; }
  float angularDrag() const { return angularDrag_; }
  void set_angularDrag(float drag) { angularDrag_ = drag; }
  bool isKinematic() const { return isKinematic_; }
  void set_isKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void set_useGravity(bool use);
  RigidbodyConstraints constraints() const { return constraints_; }
  void set_constraints(RigidbodyConstraints constraints);

  // World units per second; a kinematic body's velocity reads zero after a step.
  glm::vec3 velocity() const;
  void set_velocity(const glm::vec3& velocity);
  float speed() const { return glm::length(velocity()); }
  // Radians per second about each world axis.
  glm::vec3 angularVelocity() const;
  void set_angularVelocity(const glm::vec3& velocity);

  // Nothing happens to a kinematic body or one out of the world.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  // Places the body (and its transform) at a world position at the next physics step.
  void MovePosition(const glm::vec3& position) { pendingPosition_ = position; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  // Motion while out of the world; in it the world's body holds it.
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  glm::vec3 pendingForce_{0.0f};  // Force and Acceleration modes, applied at the next step
  std::optional<glm::vec3> pendingPosition_;

  PhysicsWorld* world_ = nullptr;
  physics_detail::BodyRecord* record_ = nullptr;  // while in the world
};

}  // namespace engine

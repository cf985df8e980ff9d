/*
 * Keeps a body's motion in one of two places: while record_ is null the component's own fields
 * hold the velocities, and while it is set the Bullet body behind it does. Setters store a setting
 * in its field first and then have the world reconfigure the record, so a change made out of the
 * world simply waits. Forces either gather in pendingForce_ for the next step or change the
 * velocity at once through set_velocity.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/physics/detail/physics_world.h"

namespace engine {

using physics_detail::ToBullet;
using physics_detail::ToGlm;

namespace {
// Keeps mass above zero, since Impulse divides by it: a mass of 0 or -3 becomes 1e-7.
constexpr float kMinMass = 1e-7f;
}

// world_ and record_ stay null in the copy, so it never shares the original's body.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      isKinematic_(other.isKinematic_),
      useGravity_(other.useGravity_),
      constraints_(other.constraints_) {}

void Rigidbody::OnEnable() { PhysicsWorld::Current().Register(*this); }

void Rigidbody::OnDisable() {
  if (world_ != nullptr) world_->Unregister(*this);
}

void Rigidbody::set_mass(float mass) {
  mass_ = std::max(mass, kMinMass);
  if (record_ != nullptr) world_->Reconfigure(*record_);
}

void Rigidbody::set_isKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  if (record_ != nullptr) world_->Reconfigure(*record_);
}

void Rigidbody::set_useGravity(bool use) {
  if (useGravity_ == use) return;
  useGravity_ = use;
  if (record_ != nullptr) world_->Reconfigure(*record_);
}

void Rigidbody::set_constraints(RigidbodyConstraints constraints) {
  if (constraints_ == constraints) return;
  constraints_ = constraints;
  if (record_ != nullptr) world_->Reconfigure(*record_);
}

glm::vec3 Rigidbody::velocity() const {
  return record_ != nullptr ? ToGlm(record_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::set_velocity(const glm::vec3& velocity) {
  if (record_ == nullptr) {
    velocity_ = velocity;
    return;
  }
  if (isKinematic_) return;
  btRigidBody& body = *record_->body;
  // The factor cancels motion on axes where it is 0: (3, 4, 0) times (1, 0, 1) gives (3, 0, 0).
  body.setLinearVelocity(ToBullet(velocity) * body.getLinearFactor());
  // Bullet does not move sleeping bodies, so a resting one must be woken to use its new velocity.
  body.activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  return record_ != nullptr ? ToGlm(record_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::set_angularVelocity(const glm::vec3& velocity) {
  if (record_ == nullptr) {
    angularVelocity_ = velocity;
    return;
  }
  if (isKinematic_) return;
  btRigidBody& body = *record_->body;
  body.setAngularVelocity(ToBullet(velocity) * body.getAngularFactor());
  body.activate(true);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (record_ == nullptr || isKinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      pendingForce_ += force;
      break;
    case ForceMode::Acceleration:
      // Scaled by mass so the step's division cancels it: 2 on a mass of 5 adds 10, and 10 / 5 is
      // 2.
      pendingForce_ += force * mass_;
      break;
    case ForceMode::Impulse:
      set_velocity(velocity() + force / mass_);
      break;
    case ForceMode::VelocityChange:
      set_velocity(velocity() + force);
      break;
  }
}

}  // namespace engine

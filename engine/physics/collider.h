#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/geometry.h"
#include "engine/physics/collider_shape.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace physics_detail {
struct ColliderRecord;
}

// Base of the colliders. An enabled collider on an active object is part of the physics world:
// a solid one blocks bodies and character controllers and answers queries; a trigger reports
// overlaps (OnTriggerEnter, OnTriggerStay, OnTriggerExit) instead of blocking. A collider belongs
// to the nearest Rigidbody on its object or above it (several colliders under one body form a
// compound); without one it is static. Sizes follow the object's world scale.
class Collider : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool trigger) {
    isTrigger_ = trigger;
    NoteSettingsChanged();
  }

  // The world-space box around the collider where its transform places it now.
  Bounds bounds() const;
  // The body this collider moves with, or none (static) while it is out of the world.
  Ref<Rigidbody> attachedRigidbody() const;

  // The shape in world units for a given world scale of the object.
  virtual ColliderShape ShapeForScale(const glm::vec3& lossyScale) const = 0;

 protected:
  Collider() = default;
  // The copy has the settings; it joins the world on its own activation.
  Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_) {}

  void OnEnable() override;
  void OnDisable() override;

  // The world while this collider is in it, else null.
  PhysicsWorld* physicsWorld() const { return record_ != nullptr ? world_ : nullptr; }
  // Every setter of what ShapeForScale reads calls this.
  static void NoteSettingsChanged() { ++settingsClock_; }

 private:
  friend class PhysicsWorld;
  friend class TriggerDispatch;

  // Takes the next tick whenever any collider's shape settings or trigger flag change, so the
  // world need not read a collider's settings again while it stands still.
  static inline std::uint64_t settingsClock_ = 0;
  bool isTrigger_ = false;
  PhysicsWorld* world_ = nullptr;
  physics_detail::ColliderRecord* record_ = nullptr;  // while in the world
};

}  // namespace engine

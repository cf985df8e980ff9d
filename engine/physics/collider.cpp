/*
 * Ties a collider's time in the physics world to its enabled state, and answers bounds and body
 * queries.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void Collider::OnEnable() { PhysicsWorld::Current().Register(*this); }

void Collider::OnDisable() {
  if (world_ != nullptr) world_->Unregister(*this);
}

Bounds Collider::bounds() const {
  const Transform& placement = transform();
  // Computed afresh from the transform, so it needs no world record.
  return ShapeForScale(placement.lossyScale()).WorldBounds(placement.position(), placement.rotation());
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
  // Out of the world record_ is null, and returning here keeps world_ from being used.
  if (record_ == nullptr || record_->controller) return {};
  const auto* body = world_->ResolveBody(owner());
  return body != nullptr ? body->rigidbody->Self<Rigidbody>() : Ref<Rigidbody>();
}

}  // namespace engine

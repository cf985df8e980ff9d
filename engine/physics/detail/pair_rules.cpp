/*
 * Decides which pairs of Bullet collision objects go on to contact and trigger work. An object's
 * Entry kind tells a ColliderRecord from a BodyRecord, and the tests branch on it before they
 * cast. MayTouch settles what follows from how the records are built, while WorthMeasuring adds
 * the layers and the tracker's memory of earlier overlaps.
 */
#include "engine/physics/detail/pair_rules.h"

#include "engine/core/game_object.h"

namespace engine::physics_detail {

namespace {

const ColliderRecord* AsCollider(const Entry& entry) {
  return entry.kind == Entry::Kind::Collider ? static_cast<const ColliderRecord*>(&entry) : nullptr;
}
const BodyRecord* AsBody(const Entry& entry) {
  return entry.kind == Entry::Kind::Body ? static_cast<const BodyRecord*>(&entry) : nullptr;
}

}  // namespace

ColliderRecord* ColliderAt(const btCollisionObject& object, int childIndex) {
  Entry& entry = EntryOf(object);
  if (entry.kind == Entry::Kind::Collider) return static_cast<ColliderRecord*>(&entry);
  auto& body = static_cast<BodyRecord&>(entry);
  // `children` is kept in compound order, so Bullet's child index is valid for it as it stands. An
  // entry that is itself a collider has returned by now, whatever the index.
  if (childIndex < 0 || childIndex >= static_cast<int>(body.children.size())) return nullptr;
  return body.children[static_cast<std::size_t>(childIndex)];
}

bool IsTrigger(const Entry& entry) {
  const auto* collider = AsCollider(entry);
  return collider != nullptr && collider->trigger;
}

int LayerOf(const Entry& entry) {
  if (const auto* collider = AsCollider(entry)) return ObjectLayer(*collider);
  return AsBody(entry)->object->layer();
}

int ObjectLayer(const ColliderRecord& collider) {
  return collider.layersSeen == GameObject::LayerClock() ? collider.layer : collider.object->layer();
}

bool MayTouch(const Entry& a, const Entry& b) {
  const ColliderRecord* colliderA = AsCollider(a);
  const ColliderRecord* colliderB = AsCollider(b);
  const BodyRecord* bodyA = colliderA != nullptr ? colliderA->body : AsBody(a);
  const BodyRecord* bodyB = colliderB != nullptr ? colliderB->body : AsBody(b);
  // A collider without a body has null here, so two static colliders are not taken for parts of
  // one body.
  if (bodyA != nullptr && bodyA == bodyB) return false;
  // A body stands for itself only while it has solids.
  if ((colliderA == nullptr && bodyA->children.empty()) || (colliderB == nullptr && bodyB->children.empty())) {
    return false;
  }
  const bool triggerA = colliderA != nullptr && colliderA->trigger;
  const bool triggerB = colliderB != nullptr && colliderB->trigger;
  if (triggerA || triggerB) {
    return !(colliderA != nullptr && colliderA->isStatic() && colliderB != nullptr && colliderB->isStatic());
  }
  // Here both are solid: a dynamic body against a wall passes, a kinematic body against a wall or
  // another kinematic body does not.
  return (colliderA == nullptr && bodyA->dynamic()) || (colliderB == nullptr && bodyB->dynamic());
}

bool WorthMeasuring(const Entry& a, const Entry& b, const LayerCollisionMatrix& layers, const TriggerTracker& tracker) {
  const bool aIsTrigger = IsTrigger(a);
  if (!aIsTrigger && !IsTrigger(b)) return true;
  // With two triggers `a` plays the trigger and `b` the other side. The cast holds because
  // IsTrigger is true for colliders alone.
  const ColliderRecord& trigger = static_cast<const ColliderRecord&>(aIsTrigger ? a : b);
  const Entry& other = aIsTrigger ? b : a;
  const int triggerLayer = ObjectLayer(trigger);
  auto worth = [&](const ColliderRecord& collider) {
    return !layers.Ignores(triggerLayer, ObjectLayer(collider)) || tracker.Tracks(trigger, collider);
  };
  if (const auto* collider = AsCollider(other)) return worth(*collider);
  for (const ColliderRecord* child : static_cast<const BodyRecord&>(other).children) {
    if (worth(*child)) return true;
  }
  return false;
}

}  // namespace engine::physics_detail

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

const BodyRecord* BodyOf(const Entry& entry) {
  if (const auto* collider = AsCollider(entry)) return collider->body;
  return AsBody(entry);
}

bool IsStatic(const Entry& entry) {
  const auto* collider = AsCollider(entry);
  return collider != nullptr && collider->isStatic();
}

bool IsBodyWithoutSolids(const Entry& entry) {
  const auto* body = AsBody(entry);
  return body != nullptr && body->children.empty();
}

bool IsDynamicBodyWithSolids(const Entry& entry) {
  const auto* body = AsBody(entry);
  return body != nullptr && body->dynamic() && !body->children.empty();
}

}  // namespace

ColliderRecord* ColliderAt(const btCollisionObject& object, int childIndex) {
  Entry& entry = EntryOf(object);
  if (entry.kind == Entry::Kind::Collider) return static_cast<ColliderRecord*>(&entry);
  auto& body = static_cast<BodyRecord&>(entry);
  if (childIndex < 0 || childIndex >= static_cast<int>(body.children.size())) return nullptr;
  return body.children[static_cast<std::size_t>(childIndex)];
}

bool IsTrigger(const Entry& entry) {
  const auto* collider = AsCollider(entry);
  return collider != nullptr && collider->trigger;
}

int LayerOf(const Entry& entry) {
  if (const auto* collider = AsCollider(entry)) return collider->object->layer();
  return AsBody(entry)->object->layer();
}

bool MayTouch(const Entry& a, const Entry& b) {
  const BodyRecord* bodyA = BodyOf(a);
  if (bodyA != nullptr && bodyA == BodyOf(b)) return false;
  if (IsBodyWithoutSolids(a) || IsBodyWithoutSolids(b)) return false;
  if (IsTrigger(a) || IsTrigger(b)) return !(IsStatic(a) && IsStatic(b));
  return IsDynamicBodyWithSolids(a) || IsDynamicBodyWithSolids(b);
}

bool WorthMeasuring(const Entry& a, const Entry& b, const LayerCollisionMatrix& layers, const TriggerTracker& tracker) {
  const bool aIsTrigger = IsTrigger(a);
  if (!aIsTrigger && !IsTrigger(b)) return true;
  const ColliderRecord& trigger = *AsCollider(aIsTrigger ? a : b);
  const Entry& other = aIsTrigger ? b : a;
  auto worth = [&](const ColliderRecord& collider) {
    return !layers.Ignores(trigger.object->layer(), collider.object->layer()) || tracker.Tracks(trigger, collider);
  };
  if (const auto* collider = AsCollider(other)) return worth(*collider);
  for (const ColliderRecord* child : AsBody(other)->children) {
    if (worth(*child)) return true;
  }
  return false;
}

}  // namespace engine::physics_detail

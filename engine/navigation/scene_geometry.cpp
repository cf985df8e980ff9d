/*
 * Filters box colliders by state, rigidbody and layer, then turns the remaining ones into
 * world-space boxes tagged as floor or obstacle. Placement goes through the collider's own shape
 * code, so its scaling rules hold here too.
 */
#include "engine/navigation/scene_geometry.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

NavGeometry StaticBoxes(const std::vector<Ref<BoxCollider>>& colliders, std::uint32_t walkableLayers,
                        std::uint32_t obstacleLayers) {
  NavGeometry boxes;
  for (const auto& collider : colliders) {
    if (!collider || !collider->isActiveAndEnabled() || collider->isTrigger()) continue;
    if (collider->GetComponentInParent<Rigidbody>()) continue;
    const std::uint32_t layer = 1u << collider->owner().layer();
    NavBoxRole role;
    // Walkable is tested first, so a layer set in both masks gives floor.
    if (walkableLayers & layer) {
      role = NavBoxRole::Walkable;
    } else if (obstacleLayers & layer) {
      role = NavBoxRole::Obstacle;
    } else {
      continue;
    }
    const Transform& transform = collider->transform();
    // The shape already includes the object's scale, so only position and rotation remain to be
    // applied.
    const ColliderShape shape = collider->ShapeForScale(transform.lossyScale());
    const glm::quat rotation = transform.rotation();
    boxes.push_back(NavBox{shape.WorldCenter(transform.position(), rotation), shape.WorldRotation(rotation),
                           shape.halfExtents, role});
  }
  return boxes;
}

}  // namespace engine

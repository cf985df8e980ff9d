/*
 * Offers the physics settings and queries as static functions that end in calls on the current
 * PhysicsWorld. A ray or sphere cast first brings its direction to unit length, then turns the
 * layer mask and trigger choice into a QueryFilter and hands both to the world. Results come back
 * as a list, a count, or a flag with the hit written to a parameter. No state is kept here, so
 * settings belong to whichever world is current.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/physics_world.h"

namespace engine {

namespace {

PhysicsWorld& World() { return PhysicsWorld::Current(); }

QueryFilter FilterFor(std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  QueryFilter filter;
  filter.layerMask = layerMask;
  // UseGlobal reads the world's setting at the time of the query; otherwise only Collide lets
  // triggers be hit.
  filter.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? World().queriesHitTriggers()
                                                                      : triggers == QueryTriggerInteraction::Collide;
  return filter;
}

}  // namespace

glm::vec3 Physics::gravity() { return World().gravity(); }
void Physics::SetGravity(const glm::vec3& gravity) { World().SetGravity(gravity); }
bool Physics::queriesHitTriggers() { return World().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { World().SetQueriesHitTriggers(hit); }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { World().layerCollisionMatrix().SetIgnored(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) {
  // Ignores alone would answer false for a layer such as 40; these checks make it throw, as
  // setting does.
  LayerCollisionMatrix::RequireLayer(a);
  LayerCollisionMatrix::RequireLayer(b);
  return World().layerCollisionMatrix().Ignores(a, b);
}

void Physics::SyncTransforms() { World().SyncTransforms(); }
void Physics::Simulate(float step) { World().Simulate(step); }

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  return Raycast(Ray{origin, direction}, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  RaycastHit ignored;
  return Raycast(Ray{origin, direction}, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
  // Unit length makes maxDistance and the reported distance count in world units. A direction that
  // normalizes to zero points nowhere and hits nothing.
  const glm::vec3 direction = math::Normalized(ray.direction);
  if (direction == glm::vec3(0.0f)) return false;
  auto found = World().Raycast(Ray{ray.origin, direction}, maxDistance, FilterFor(layerMask, triggers));
  // On a miss `hit` keeps what it held before, so callers must look at the result first.
  if (!found) return false;
  hit = *found;
  return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  const glm::vec3 unit = math::Normalized(direction);
  if (unit == glm::vec3(0.0f)) return {};
  return World().RaycastAll(Ray{origin, unit}, maxDistance, FilterFor(layerMask, triggers));
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                         float maxDistance, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  const glm::vec3 unit = math::Normalized(direction);
  if (unit == glm::vec3(0.0f)) return false;
  // A radius that is not above 0 finds nothing in the world's cast, so this returns false.
  auto found = World().SphereCast(Ray{origin, unit}, radius, maxDistance, FilterFor(layerMask, triggers));
  if (!found) return false;
  hit = *found;
  return true;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const glm::vec3& position, float radius, std::uint32_t layerMask,
                                                  QueryTriggerInteraction triggers) {
  return World().OverlapSphere(position, radius, FilterFor(layerMask, triggers));
}

int Physics::OverlapSphereNonAlloc(const glm::vec3& position, float radius, std::span<Ref<Collider>> results,
                                   std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  const auto found = OverlapSphere(position, radius, layerMask, triggers);
  // Never writes past the caller's span: with 5 colliders found and room for 3, the 3 created
  // earliest are copied and 3 is returned. With more room than colliders, the remaining entries
  // keep their old values.
  const std::size_t count = std::min(found.size(), results.size());
  std::copy_n(found.begin(), count, results.begin());
  return static_cast<int>(count);
}

bool Physics::CheckSphere(const glm::vec3& position, float radius, std::uint32_t layerMask,
                          QueryTriggerInteraction triggers) {
  // Merely touching the sphere counts, as it does for OverlapSphere.
  return !OverlapSphere(position, radius, layerMask, triggers).empty();
}

}  // namespace engine

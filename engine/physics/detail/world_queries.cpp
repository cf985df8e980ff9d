// PhysicsWorld's queries: rays, swept spheres, overlaps, and the character controller's sweeps.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/pair_rules.h"
#include "engine/physics/detail/physics_world.h"

namespace engine {

using physics_detail::BodyRecord;
using physics_detail::ColliderAt;
using physics_detail::ColliderRecord;
using physics_detail::Entry;
using physics_detail::EntryOf;
using physics_detail::ToBullet;
using physics_detail::ToGlm;

namespace {

// Sweeps only count surfaces they move into, not ones they touch while moving along or away.
// A character's sweeps start close to what they touch, where Bullet's normals are rough: they
// also pass surfaces they would only graze.
constexpr float kSphereCastMinApproach = 1e-4f;
// Compared with the cosine between the travel and the reversed normal: 0.05 drops surfaces met at
// less than about 3 degrees.
constexpr float kControllerMinApproach = 0.05f;

// Decides which colliders a query may report, first cheaply per collision object (MayAccept), then
// exactly per collider (Resolve). The layer matrix is held by reference and must outlive the
// selection, while the filter is copied.
class Selection {
 public:
  Selection(const LayerCollisionMatrix& layers, const QueryFilter& filter) : layers_(layers), filter_(filter) {}

  bool Accepts(const ColliderRecord& record) const {
    const int layer = record.object->layer();
    if (!LayerInMask(filter_.layerMask, layer)) return false;
    if (record.trigger && !filter_.hitTriggers) return false;
    // The rules below apply only to a character controller's sweeps. They turn down triggers
    // whatever hitTriggers says, and colliders on dynamic bodies.
    if (filter_.mover == nullptr) return true;
    const GameObject& mover = filter_.mover->owner();
    if (record.trigger || (record.body != nullptr && record.body->dynamic())) return false;
    if (layers_.Ignores(layer, mover.layer())) return false;
    return !record.object->transform().IsChildOf(mover.transform());  // its own parts
  }

  // Before looking closer at a collision object: bodies are judged child by child later.
  bool MayAccept(const btBroadphaseProxy* proxy) const {
    const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const Entry& entry = EntryOf(object);
    if (entry.kind == Entry::Kind::Collider) return Accepts(static_cast<const ColliderRecord&>(entry));
    const auto& body = static_cast<const BodyRecord&>(entry);
    // A body without colliders has nothing to hit. For a mover only kinematic bodies go on, in
    // line with Accepts, which refuses the colliders of dynamic ones.
    return !body.children.empty() && (filter_.mover == nullptr || body.kinematic);
  }

  // Finds the collider behind a hit, taking the child index for bodies made of several. Null means
  // the hit does not count, either because there is no record or because the filter refuses it.
  ColliderRecord* Resolve(const btCollisionObject& object, int childIndex) const {
    ColliderRecord* record = ColliderAt(object, childIndex);
    return record != nullptr && Accepts(*record) ? record : nullptr;
  }

 private:
  const LayerCollisionMatrix& layers_;
  QueryFilter filter_;
};

// Bullet passes the child number of a compound shape in m_triangleIndex; -1 stands for a hit
// without shape information.
int ChildIndexOf(const btCollisionWorld::LocalShapeInfo* info) { return info != nullptr ? info->m_triangleIndex : -1; }

struct RawHit {
  ColliderRecord* record;
  // Share of the way from start to end, 0 to 1; callers multiply it by the length of the ray or
  // sweep.
  float fraction;
  glm::vec3 normal;
  glm::vec3 point;  // swept shapes only
};

class RayHits final : public btCollisionWorld::RayResultCallback {
 public:
  explicit RayHits(const Selection& selection) : selection_(selection) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return selection_.MayAccept(proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    ColliderRecord* record = selection_.Resolve(*result.m_collisionObject, ChildIndexOf(result.m_localShapeInfo));
    if (record == nullptr) return m_closestHitFraction;
    // A normal is a direction, so only the rotation of the object's transform applies, not its
    // position.
    const btVector3 normal = normalInWorldSpace
                                 ? result.m_hitNormalLocal
                                 : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // The point stays zero here; RaycastAll works it out from the fraction.
    hits.push_back({record, result.m_hitFraction, ToGlm(normal), glm::vec3(0.0f)});
    m_collisionObject = result.m_collisionObject;
    return m_closestHitFraction;  // stays 1: every collider along the ray is wanted
  }

  std::vector<RawHit> hits;

 private:
  const Selection& selection_;
};

// Keeps the single nearest acceptable hit of a sweep. The selection and the skip list are held by
// reference, so both must outlive the callback.
class NearestSweep final : public btCollisionWorld::ConvexResultCallback {
 public:
  NearestSweep(const Selection& selection, const glm::vec3& direction, float minApproach,
               const std::vector<ColliderRecord*>& skip)
      : selection_(selection), direction_(direction), minApproach_(minApproach), skip_(skip) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return selection_.MayAccept(proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const btCollisionObject& object = *result.m_hitCollisionObject;
    ColliderRecord* record = selection_.Resolve(object, ChildIndexOf(result.m_localShapeInfo));
    // Returning the fraction unchanged leaves the sweep at its present length, so a refused
    // collider does not hide one behind it.
    if (record == nullptr || std::find(skip_.begin(), skip_.end(), record) != skip_.end()) return m_closestHitFraction;
    btVector3 normal = result.m_hitNormalLocal;
    btVector3 point = result.m_hitPointLocal;
    if (!normalInWorldSpace) {
      normal = object.getWorldTransform().getBasis() * normal;
      point = object.getWorldTransform() * point;
    }
    const glm::vec3 worldNormal = ToGlm(normal);
    // Moving straight down onto a floor gives 1 and counts; sliding along that floor gives 0 and
    // does not.
    if (-glm::dot(worldNormal, direction_) < minApproach_) return m_closestHitFraction;
    // Of two colliders reported at the same fraction the earlier created wins, so the order in
    // which Bullet visits them does not matter.
    const bool nearer = !hit || result.m_hitFraction < hit->fraction ||
                        (result.m_hitFraction == hit->fraction && record->order < hit->record->order);
    if (nearer) hit = RawHit{record, result.m_hitFraction, worldNormal, ToGlm(point)};
    // Bullet uses the shortened fraction to pass over anything farther away.
    m_closestHitFraction = hit->fraction;
    return m_closestHitFraction;
  }

  std::optional<RawHit> hit;

 private:
  const Selection& selection_;
  glm::vec3 direction_;
  float minApproach_;
  const std::vector<ColliderRecord*>& skip_;
};

// Collects contact points between a probe object and the accepted colliders. There is one entry
// per point, so a collider touched at four points appears four times.
class Contacts final : public btCollisionWorld::ContactResultCallback {
 public:
  // Points up to `within` apart count (0: touching or overlapping only).
  Contacts(const Selection& selection, const btCollisionObject& probe, float within)
      : selection_(selection), probe_(probe), within_(within) {
    // Asks Bullet for points that are still this far apart; addSingleResult then applies the exact
    // limit itself.
    m_closestDistanceThreshold = within;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override { return selection_.MayAccept(proxy); }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (point.getDistance() > within_) return 0.0f;
    // Bullet may hand over the probe as either object of the pair, so the other one has to be
    // picked out each time.
    const bool probeIsA = a->getCollisionObject() == &probe_;
    const btCollisionObjectWrapper* other = probeIsA ? b : a;
    ColliderRecord* record = selection_.Resolve(*other->getCollisionObject(), other->m_index);
    if (record == nullptr) return 0.0f;
    // Bullet's normal points from the second object toward the first.
    const glm::vec3 towardProbe = ToGlm(point.m_normalWorldOnB) * (probeIsA ? 1.0f : -1.0f);
    found.push_back({record, point.getDistance(), towardProbe});
    return 0.0f;
  }

  struct Found {
    ColliderRecord* record;
    float distance;  // negative: how deep
    glm::vec3 normal;
  };
  std::vector<Found> found;

 private:
  const Selection& selection_;
  const btCollisionObject& probe_;
  float within_;
};

std::vector<ColliderRecord*> InCreationOrder(const std::vector<Contacts::Found>& found) {
  std::vector<ColliderRecord*> records;
  for (const auto& entry : found) records.push_back(entry.record);
  // Sorting puts the repeats of one collider side by side, which unique needs, and makes the
  // result independent of Bullet's order.
  std::sort(records.begin(), records.end(), [](auto* a, auto* b) { return a->order < b->order; });
  records.erase(std::unique(records.begin(), records.end()), records.end());
  return records;
}

// What a character controller's sweeps meet: static and kinematic solids on layers it
// interacts with, not its own parts.
QueryFilter MoverFilter(const CharacterController& mover) {
  QueryFilter filter;
  filter.hitTriggers = false;
  // The filter only points to the mover, so it may not be used after the mover is gone.
  filter.mover = &mover;
  return filter;
}

RaycastHit MakeHit(const ColliderRecord& record, const glm::vec3& point, const glm::vec3& normal, float distance) {
  return RaycastHit{point, normal, distance, record.ref};
}

}  // namespace

// Gives a finite length to queries with an endless maxDistance: the distance to the farthest
// corner of the broadphase's box, plus 1. For a box from -10 to 10 on each axis and an origin of
// (20, 0, 0), the farthest offsets are (30, 10, 10), which gives about 33.2 + 1 = 34.2. An empty
// world gives 0.
float PhysicsWorld::ReachFrom(const glm::vec3& origin) const {
  if (scene_.world().getNumCollisionObjects() == 0) return 0.0f;
  btVector3 low, high;
  scene_.world().getBroadphase()->getBroadphaseAabb(low, high);
  const glm::vec3 far = glm::max(glm::abs(ToGlm(low) - origin), glm::abs(ToGlm(high) - origin));
  return glm::length(far) + 1.0f;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, const QueryFilter& filter) {
  SyncTransforms();
  const float length = std::min(maxDistance, ReachFrom(ray.origin));
  // Written as a negation so that a NaN distance ends here too, along with zero and negative ones.
  if (!(length > 0.0f)) return {};
  const Selection selection(layers_, filter);
  RayHits callback(selection);
  scene_.world().rayTest(ToBullet(ray.origin), ToBullet(ray.GetPoint(length)), callback);
  // Nearest first; equal fractions fall back to creation order, so repeated queries agree.
  std::sort(callback.hits.begin(), callback.hits.end(), [](const RawHit& a, const RawHit& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.record->order < b.record->order;
  });
  std::vector<RaycastHit> hits;
  hits.reserve(callback.hits.size());
  for (const auto& raw : callback.hits) {
    // This is a true distance only for a ray direction of unit length: fraction 0.2 of a 50 long
    // ray is 10.
    const float distance = raw.fraction * length;
    hits.push_back(MakeHit(*raw.record, ray.GetPoint(distance), raw.normal, distance));
  }
  return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter) {
  // Takes the head of the full sorted list, so its answer is the same as RaycastAll's first, ties
  // included.
  auto hits = RaycastAll(ray, maxDistance, filter);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

// Tests a probe that need not be in the world, and returns each touched or overlapped collider
// once, in creation order.
std::vector<PhysicsWorld::ColliderRecord*> PhysicsWorld::OverlappingRecords(btCollisionObject& probe,
                                                                           const QueryFilter& filter) {
  const Selection selection(layers_, filter);
  Contacts callback(selection, probe, 0.0f);
  scene_.world().contactTest(&probe, callback);
  return InCreationOrder(callback.found);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Ray& ray, float radius, float maxDistance,
                                                   const QueryFilter& filter) {
  SyncTransforms();
  const float length = std::min(maxDistance, ReachFrom(ray.origin) + radius);
  // Refuses NaN as well as zero and negative values, for the length and the radius alike.
  if (!(length > 0.0f) || !(radius > 0.0f)) return std::nullopt;
  btSphereShape sphere(radius);
  const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.origin));
  const btTransform to(btQuaternion::getIdentity(), ToBullet(ray.GetPoint(length)));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(from);
  // Colliders the sphere touches at its start are left out of the sweep, so it reports what it
  // runs into afterwards. The list has to stay alive until the sweep is done, because the callback
  // refers to it.
  const std::vector<ColliderRecord*> alreadyInside = OverlappingRecords(probe, filter);
  const Selection selection(layers_, filter);
  NearestSweep callback(selection, ray.direction, kSphereCastMinApproach, alreadyInside);
  scene_.world().convexSweepTest(&sphere, from, to, callback);
  if (!callback.hit) return std::nullopt;
  // The distance is how far the centre travels, not how far away the point is: a sphere of radius
  // 1 cast at a floor 10 below reports about 9.
  return MakeHit(*callback.hit->record, callback.hit->point, callback.hit->normal, callback.hit->fraction * length);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                       const QueryFilter& filter) {
  SyncTransforms();
  if (!(radius >= 0.0f)) return {};
  // A radius of 0 is allowed and works almost as a point test; the tiny minimum keeps the shape
  // from vanishing.
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
  std::vector<Ref<Collider>> colliders;
  for (ColliderRecord* record : OverlappingRecords(probe, filter)) colliders.push_back(record->ref);
  return colliders;
}

// ------------------------------------------------------------------------------------------
// Character controller support

std::optional<PhysicsWorld::SweepHit> PhysicsWorld::SweepController(const CharacterController& mover,
                                                                   const glm::vec3& from, const glm::vec3& to) {
  // The mover must have a record. Unlike the queries above, this does not call SyncTransforms, so
  // it sweeps through the world as it stands.
  const ColliderRecord& self = *mover.record_;
  const glm::vec3 travel = to - from;
  const float length = glm::length(travel);
  // Without travel there is no direction, and the division below would be by zero.
  if (length <= 0.0f) return std::nullopt;
  const Selection selection(layers_, MoverFilter(mover));
  // Nothing is skipped, unlike in SphereCast: a wall the controller already touches must still
  // stop it when it moves into it.
  const std::vector<ColliderRecord*> nothingSkipped;
  NearestSweep callback(selection, travel / length, kControllerMinApproach, nothingSkipped);
  // The cast holds only while a controller's shape is convex.
  scene_.world().convexSweepTest(static_cast<const btConvexShape*>(self.btShape.get()),
                                 btTransform(btQuaternion::getIdentity(), ToBullet(from)),
                                 btTransform(btQuaternion::getIdentity(), ToBullet(to)), callback);
  if (!callback.hit) return std::nullopt;
  return SweepHit{callback.hit->fraction * length, callback.hit->normal};
}

std::optional<glm::vec3> PhysicsWorld::SurfaceBelow(const CharacterController& mover, const glm::vec3& from,
                                                    float distance) {
  const Selection selection(layers_, MoverFilter(mover));
  RayHits callback(selection);
  scene_.world().rayTest(ToBullet(from), ToBullet(from - glm::vec3(0.0f, distance, 0.0f)), callback);
  if (callback.hits.empty()) return std::nullopt;
  // The hits come in Bullet's order, so the nearest has to be looked for.
  const auto nearest = std::min_element(callback.hits.begin(), callback.hits.end(),
                                        [](const RawHit& a, const RawHit& b) { return a.fraction < b.fraction; });
  return nearest->normal;
}

// Moves only the controller's collision object; the transform of its game object is not written.
void PhysicsWorld::PlaceController(const CharacterController& mover, const glm::vec3& center) {
  ColliderRecord& self = *mover.record_;
  self.placed = btTransform(btQuaternion::getIdentity(), ToBullet(center));
  self.syncedAt = 0;  // away from its transform until the next catch-up
  self.own->setWorldTransform(self.placed);
  self.own->setInterpolationWorldTransform(self.placed);
  // Refreshes the box in the broadphase, without which other queries would look for the controller
  // at its old place.
  scene_.world().updateSingleAabb(self.own.get());
}

// Returns the push that would leave the controller `room` away from what is around it. The push is
// not applied, but the collision object does stay at `center` afterwards.
glm::vec3 PhysicsWorld::Depenetration(const CharacterController& mover, const glm::vec3& center, float room) {
  PlaceController(mover, center);
  const Selection selection(layers_, MoverFilter(mover));
  Contacts callback(selection, *mover.record_->own, room);
  scene_.world().contactTest(mover.record_->own.get(), callback);
  // Per axis the largest push each way, so contacts on one surface do not add up.
  glm::vec3 most(0.0f), least(0.0f);
  for (const auto& contact : callback.found) {
    // With a room of 0.03, a floor 0.01 away pushes by 0.02, and one overlapped by 0.05 pushes by
    // 0.08.
    const glm::vec3 push = contact.normal * (room - contact.distance);
    most = glm::max(most, push);
    least = glm::min(least, push);
  }
  // Two floor contacts pushing up by 0.02 and 0.05 give 0.05, not 0.07. Walls on opposite sides
  // pushing by +0.1 and -0.04 give +0.06.
  return most + least;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/core/runtime_module.h"
#include "engine/physics/detail/bullet_scene.h"
#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/detail/trigger_tracker.h"

namespace engine {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
class Runtime;

// What a query sees: colliders whose object's layer is in the mask, triggers or not, minus one
// character's own colliders when it sweeps itself through the world.
struct QueryFilter {
  std::uint32_t layerMask = 0xFFFFFFFFu;
  bool hitTriggers = true;
  const CharacterController* mover = nullptr;  // sweeps meet static and kinematic solids only
};

// The runtime module that runs physics: colliders, bodies and character controllers register
// with it as they are enabled; each fixed step it catches up with the transforms, steps Bullet,
// writes dynamic bodies back to their transforms and sends the trigger callbacks. It is created
// when the first collider or body is enabled (or the first query is made).
class PhysicsWorld final : public RuntimeModule {
 public:
  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld() override;

  // The current runtime's world, created on first use.
  static PhysicsWorld& Current();

  void OnFixedStep() override;
  // One physics step of dt seconds with its trigger callbacks (the fixed step's work).
  void Simulate(float dt);
  // Brings Bullet up to date with the transforms and components now.
  void SyncTransforms();

  LayerCollisionMatrix& layerCollisionMatrix() { return layers_; }
  glm::vec3 gravity() const;
  void SetGravity(const glm::vec3& gravity);
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  // Queries; the direction must be of unit length.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, const QueryFilter& filter);
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter);
  std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter);
  // In creation order.
  std::vector<Ref<Collider>> OverlapSphere(const glm::vec3& center, float radius, const QueryFilter& filter);

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class CharacterController;
  using ColliderRecord = physics_detail::ColliderRecord;
  using BodyRecord = physics_detail::BodyRecord;

  // Where a swept character shape stops: the distance travelled and the surface met.
  struct SweepHit {
    float distance;
    glm::vec3 normal;
  };

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& rigidbody);
  void Unregister(Rigidbody& rigidbody);
  // Re-applies a body's settings (kinematic, mass, gravity, constraints) to Bullet.
  void Reconfigure(BodyRecord& record);

  // Character controller support.
  std::optional<SweepHit> SweepController(const CharacterController& mover, const glm::vec3& from,
                                          const glm::vec3& to);
  // The normal of the nearest surface straight below a point, within a distance.
  std::optional<glm::vec3> SurfaceBelow(const CharacterController& mover, const glm::vec3& from, float distance);
  // Moves the controller's shape to a world centre now.
  void PlaceController(const CharacterController& mover, const glm::vec3& center);
  // The push that takes the controller's shape at `center` `room` away from the solids it
  // overlaps or nearly touches.
  glm::vec3 Depenetration(const CharacterController& mover, const glm::vec3& center, float room);

  void SyncBody(BodyRecord& record);
  void SyncCollider(ColliderRecord& record);
  void Build(ColliderRecord& record, BodyRecord* body, bool trigger, const ColliderShape& shape);
  void Unbuild(ColliderRecord& record);
  void PlaceCollider(ColliderRecord& record);
  void RebuildBody(BodyRecord& record);
  BodyRecord* ResolveBody(GameObject& object) const;
  void ApplyPendingMoves();
  void PrepareDynamicBodies(float dt);
  void WriteBackDynamicBodies();
  void DispatchTriggers();

  float ReachFrom(const glm::vec3& origin) const;
  std::vector<ColliderRecord*> OverlappingRecords(btCollisionObject& probe, const QueryFilter& filter);

  Runtime& runtime_;
  LayerCollisionMatrix layers_;
  bool queriesHitTriggers_ = true;
  physics_detail::TriggerTracker triggers_;
  physics_detail::BulletScene scene_;
  std::vector<std::unique_ptr<ColliderRecord>> colliders_;  // in registration order
  // Those that left the world while trigger events were being delivered, kept to the end of it.
  std::vector<std::unique_ptr<ColliderRecord>> retired_;
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  std::unordered_map<const GameObject*, BodyRecord*> bodyByObject_;
  std::uint64_t bodiesGeneration_ = 1;  // changes as bodies join and leave
  std::uint64_t layersSeen_ = 0;        // the layer matrix's generation at the last catch-up
  std::vector<ColliderRecord*> relayered_;  // built colliders whose object changed layer
  std::vector<physics_detail::TriggerTracker::Overlap> overlaps_;  // the step's, kept for their room
};

}  // namespace engine

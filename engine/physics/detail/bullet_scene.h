#pragma once

// The Bullet world behind PhysicsWorld, set up with the engine's pair rules and layer matrix.
// Internal to engine/physics.
//
// The broadphase keeps no pair that is not worth measuring (trigger pairs on layers that ignore
// each other, unless they go on from before), so wide sensor volumes cost nothing beside what
// their layers let them meet.

#include <memory>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/detail/physics_records.h"
#include "engine/physics/detail/trigger_tracker.h"

namespace engine::physics_detail {

class BulletScene {
 public:
  BulletScene(const LayerCollisionMatrix& layers, const TriggerTracker& triggers);
  ~BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  btDiscreteDynamicsWorld& world() { return *world_; }
  const btDiscreteDynamicsWorld& world() const { return *world_; }

  void Step(float dt);
  // Pairs the object with what its broadphase box overlaps, as far as the pair rules now let it:
  // the broadphase itself only looks for pairs as things move, so after a change of layers
  // standing objects would never meet.
  void RePair(btCollisionObject& object);
  void RePairAll();
  // Pairs of colliders, at least one a trigger, that overlapped in the last step's contacts
  // (unordered, possibly repeated).
  void CollectTriggerOverlaps(std::vector<std::pair<ColliderRecord*, ColliderRecord*>>& out) const;

 private:
  class PairFilter;
  class Dispatcher;

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<Dispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<PairFilter> filter_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

}  // namespace engine::physics_detail

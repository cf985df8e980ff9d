#include "engine/physics/detail/bullet_scene.h"

#include "engine/physics/detail/pair_rules.h"

namespace engine::physics_detail {

namespace {

constexpr btScalar kDefaultGravity = -9.81f;
// Contacts and pair algorithms come from pools of this many, then from the heap: Bullet's
// default of 4096 each holds more than 4 MB whatever the world's size.
constexpr int kContactPoolSize = 256;

btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kContactPoolSize;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
  return info;
}

}  // namespace

// Broadphase: pairs that may ever touch.
class BulletScene::PairFilter final : public btOverlapFilterCallback {
 public:
  PairFilter(const LayerCollisionMatrix& layers, const TriggerTracker& triggers) : layers_(layers), triggers_(triggers) {}

  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
    const Entry& a = EntryOf(*static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const Entry& b = EntryOf(*static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    return MayTouch(a, b) && WorthMeasuring(a, b, layers_, triggers_);
  }

 private:
  const LayerCollisionMatrix& layers_;
  const TriggerTracker& triggers_;
};

namespace {

// Offers every proxy a box query finds as a pair with one proxy.
class PairWith final : public btBroadphaseAabbCallback {
 public:
  PairWith(btBroadphaseProxy& proxy, btOverlappingPairCache& pairs) : proxy_(proxy), pairs_(pairs) {}

  bool process(const btBroadphaseProxy* other) override {
    if (other != &proxy_) pairs_.addOverlappingPair(&proxy_, const_cast<btBroadphaseProxy*>(other));
    return true;
  }

 private:
  btBroadphaseProxy& proxy_;
  btOverlappingPairCache& pairs_;
};

}  // namespace

// Narrowphase, every step: solids on layers that ignore each other neither touch nor push.
// Trigger pairs are always measured; whether they report is the trigger bookkeeping's call.
class BulletScene::Dispatcher final : public btCollisionDispatcher {
 public:
  Dispatcher(btCollisionConfiguration* configuration, const LayerCollisionMatrix& layers)
      : btCollisionDispatcher(configuration), layers_(layers) {}

  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return btCollisionDispatcher::needsCollision(a, b) && !SolidsIgnoreEachOther(*a, *b);
  }
  bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
    return btCollisionDispatcher::needsResponse(a, b) && !SolidsIgnoreEachOther(*a, *b);
  }

 private:
  bool SolidsIgnoreEachOther(const btCollisionObject& a, const btCollisionObject& b) const {
    const Entry& entryA = EntryOf(a);
    const Entry& entryB = EntryOf(b);
    if (IsTrigger(entryA) || IsTrigger(entryB)) return false;
    return layers_.Ignores(LayerOf(entryA), LayerOf(entryB));
  }

  const LayerCollisionMatrix& layers_;
};

BulletScene::BulletScene(const LayerCollisionMatrix& layers, const TriggerTracker& triggers)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<Dispatcher>(configuration_.get(), layers)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      filter_(std::make_unique<PairFilter>(layers, triggers)),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
  world_->setGravity(btVector3(0.0f, kDefaultGravity, 0.0f));
  // The engine refreshes the boxes of what it moves; Bullet refreshes its moving bodies.
  world_->setForceUpdateAllAabbs(false);
}

BulletScene::~BulletScene() = default;

void BulletScene::Step(float dt) {
  // No sub-steps: exactly one step of dt.
  world_->stepSimulation(dt, 0, dt);
}

void BulletScene::RePair(btCollisionObject& object) {
  btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  if (proxy == nullptr) return;
  // The broadphase pairs proxies whose enlarged boxes (its tree leaves) overlap.
  const btDbvtVolume& box = static_cast<btDbvtProxy*>(proxy)->leaf->volume;
  PairWith pairing(*proxy, *broadphase_->getOverlappingPairCache());
  broadphase_->aabbTest(box.Mins(), box.Maxs(), pairing);
}

void BulletScene::RePairAll() {
  btCollisionObjectArray& objects = world_->getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) RePair(*objects[i]);
}

void BulletScene::CollectTriggerOverlaps(std::vector<std::pair<ColliderRecord*, ColliderRecord*>>& out) const {
  btDispatcher* dispatcher = world_->getDispatcher();
  const int manifolds = dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
    const btCollisionObject& a = *manifold->getBody0();
    const btCollisionObject& b = *manifold->getBody1();
    if (!IsTrigger(EntryOf(a)) && !IsTrigger(EntryOf(b))) continue;
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      if (point.getDistance() >= 0.0f) continue;
      // For a body's compound the point names the child collider.
      ColliderRecord* first = ColliderAt(a, point.m_index0);
      ColliderRecord* second = ColliderAt(b, point.m_index1);
      if (first != nullptr && second != nullptr) out.emplace_back(first, second);
    }
  }
}

}  // namespace engine::physics_detail

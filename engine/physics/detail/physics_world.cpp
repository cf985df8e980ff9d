/*
 * Keeps Bullet's objects in step with the engine's transforms and components, and runs the fixed
 * step. Components register records; SyncTransforms later builds, moves or rebuilds their Bullet
 * counterparts, using change clocks to skip what is unchanged. Bodies are synced before colliders,
 * because a solid collider is placed relative to its body's pose. A step then runs Bullet, writes
 * dynamic bodies back to their transforms and delivers trigger events. The records are owned here,
 * while Bullet and the components hold plain pointers to them, so each removal has to clear both
 * sides.
 */
#include "engine/physics/detail/physics_world.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/detail/trigger_dispatch.h"

namespace engine {

using physics_detail::ObjectPose;
using physics_detail::ToBullet;
using physics_detail::ToGlm;

namespace {

constexpr float kSleepLinearSpeed = 0.1f;
constexpr float kSleepAngularSpeed = 0.1f;
constexpr float kMinExtent = 1e-3f;
constexpr float kBoxMargin = 0.04f;

ObjectPose PoseOf(GameObject& object) {
  const Transform& transform = object.transform();
  return {transform.position(), transform.rotation()};
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape) {
  switch (shape.kind) {
    case ColliderShape::Kind::Box: {
      const glm::vec3 half = glm::max(shape.halfExtents, glm::vec3(kMinExtent));
      // The margin is at most half the thinnest half-extent: a box 0.04 thick has a half-extent of
      // 0.02 and gets 0.01, while one with half-extents of 0.5 gets the full 0.04.
      auto box = std::make_unique<btBoxShape>(ToBullet(half));
      // Bullet keeps the margin inside the box; thin boxes need a thinner one.
      box->setMargin(std::min(kBoxMargin, std::min({half.x, half.y, half.z}) * 0.5f));
      return box;
    }
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(std::max(shape.radius, kMinExtent));
    case ColliderShape::Kind::Capsule: {
      const float radius = std::max(shape.radius, kMinExtent);
      // Bullet's capsule height leaves out the two caps. Height 2 with radius 0.5 gives a cylinder
      // of 1; height 0.8 with the same radius would give -0.2 and is held at 0, which makes a
      // ball.
      const float cylinder = std::max(shape.height - 2.0f * radius, 0.0f);
      if (shape.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
      if (shape.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
      return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
  }
  return nullptr;
}

btTransform WorldTransformOf(const physics_detail::ColliderRecord& record) {
  const ObjectPose pose{record.transform->position(), record.transform->rotation()};
  return ToBullet(record.shape.WorldCenter(pose.position, pose.rotation), record.shape.WorldRotation(pose.rotation));
}

// Takes the collider's world placement into the body's frame: with an unrotated body at x = 5 and
// a collider centre at x = 7, the child sits at x = 2. The body's stored pose must be current, or
// the child lands off by the body's last move.
btTransform ChildTransformOf(const physics_detail::ColliderRecord& record, physics_detail::BodyRecord& body) {
  return body.PoseInverse() * WorldTransformOf(record);
}

// Gives 0 for a frozen axis and 1 for a free one, so freezing x alone yields (0, 1, 1).
btVector3 AxisFactors(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                      RigidbodyConstraints z) {
  return {HasConstraint(constraints, x) ? 0.0f : 1.0f, HasConstraint(constraints, y) ? 0.0f : 1.0f,
          HasConstraint(constraints, z) ? 0.0f : 1.0f};
}

}  // namespace

// The scene is constructed from the layer matrix and the trigger tracker, so both must stay
// declared before it in the class: members are built in declaration order and destroyed in
// reverse.
PhysicsWorld::PhysicsWorld(Runtime& runtime) : runtime_(runtime), scene_(layers_, triggers_) {}

PhysicsWorld::~PhysicsWorld() {
  // Whatever is still registered leaves Bullet before Bullet goes.
  for (auto& record : colliders_) {
    Unbuild(*record);
    // The component is still alive here; clearing both pointers leaves it no way back to a record
    // or world that is about to go.
    record->collider->record_ = nullptr;
    record->collider->world_ = nullptr;
  }
  for (auto& record : bodies_) {
    scene_.world().removeRigidBody(record->body.get());
    record->rigidbody->record_ = nullptr;
    record->rigidbody->world_ = nullptr;
  }
}

PhysicsWorld& PhysicsWorld::Current() { return Runtime::Current().GetModule<PhysicsWorld>(); }

glm::vec3 PhysicsWorld::gravity() const { return ToGlm(scene_.world().getGravity()); }

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  scene_.world().setGravity(ToBullet(gravity));
  // Bullet passes it on to awake bodies only.
  for (auto& record : bodies_) {
    // The check on gravity use is needed because a Bullet body's own setGravity ignores the flag
    // that turns world gravity off. Sleeping bodies get the new value without being woken.
    if (record->dynamic() && record->rigidbody->useGravity()) record->body->setGravity(ToBullet(gravity));
  }
}

// ------------------------------------------------------------------------------------------
// Registration

void PhysicsWorld::Register(Collider& collider) {
  // Only the record is made here. It starts with `built` false, so the next catch-up finds its
  // body and gives it a Bullet shape.
  auto record = std::make_unique<ColliderRecord>();
  record->collider = &collider;
  record->ref = collider.Self<Collider>();
  record->object = &collider.owner();
  record->transform = &collider.owner().transform();
  record->order = collider.InstanceId();
  record->controller = dynamic_cast<CharacterController*>(&collider) != nullptr;
  collider.record_ = record.get();
  collider.world_ = this;
  colliders_.push_back(std::move(record));
}

void PhysicsWorld::Unregister(Collider& collider) {
  ColliderRecord* record = collider.record_;
  if (record == nullptr) return;
  // The tracker and Bullet both let go of the record before it leaves the list that owns it. A
  // collider that is not registered has a null record and returns above, so a second call does
  // nothing.
  triggers_.Forget(*record);
  Unbuild(*record);
  const auto entry =
      std::find_if(colliders_.begin(), colliders_.end(), [record](const auto& each) { return each.get() == record; });
  // Trigger callbacks under way may still name the collider through its record.
  if (triggers_.delivering()) retired_.push_back(std::move(*entry));
  colliders_.erase(entry);
  collider.record_ = nullptr;
}

void PhysicsWorld::Register(Rigidbody& rigidbody) {
  GameObject& object = rigidbody.owner();
  // A second Rigidbody on the object is left without a record, and its Unregister then returns at
  // once without disturbing the first.
  if (bodyByObject_.count(&object) != 0) {
    Log::Warning("'" + object.name() + "' has more than one Rigidbody; only the first one moves it");
    return;
  }
  auto record = std::make_unique<BodyRecord>();
  record->rigidbody = &rigidbody;
  record->object = &object;
  record->SetPose(PoseOf(object));
  btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass_, nullptr, &record->emptyShape);
  record->body = std::make_unique<btRigidBody>(info);
  btRigidBody& body = *record->body;
  body.setUserPointer(record.get());
  body.setWorldTransform(ToBullet(record->pose().position, record->pose().rotation));
  body.setInterpolationWorldTransform(body.getWorldTransform());
  // Bullet starts from the velocities kept in the component, which is where Unregister stores
  // them, so a body that leaves and joins again goes on at the same speed.
  body.setLinearVelocity(ToBullet(rigidbody.velocity_));
  body.setAngularVelocity(ToBullet(rigidbody.angularVelocity_));
  rigidbody.record_ = record.get();
  rigidbody.world_ = this;
  bodyByObject_[&object] = record.get();
  // A new generation makes every collider look up its body again at the next catch-up, since this
  // one may now be the nearest above it.
  ++bodiesGeneration_;
  bodies_.push_back(std::move(record));
  // Puts the body into the Bullet world for the first time. The record has been moved into the
  // list by now, hence the access through back().
  Reconfigure(*bodies_.back());
}

void PhysicsWorld::Unregister(Rigidbody& rigidbody) {
  BodyRecord* record = rigidbody.record_;
  if (record == nullptr) return;
  rigidbody.velocity_ = ToGlm(record->body->getLinearVelocity());
  rigidbody.angularVelocity_ = ToGlm(record->body->getAngularVelocity());
  rigidbody.pendingForce_ = glm::vec3(0.0f);
  // Its colliders turn static or join another body at the next catch-up.
  for (auto& collider : colliders_) {
    // This also matches the body's triggers, which have a collision object of their own but still
    // name the body. Leaving either sort built would keep a pointer to a record erased below.
    if (collider->body == record) Unbuild(*collider);
  }
  scene_.world().removeRigidBody(record->body.get());
  bodyByObject_.erase(record->object);
  ++bodiesGeneration_;
  std::erase_if(bodies_, [record](const auto& entry) { return entry.get() == record; });
  rigidbody.record_ = nullptr;
}

// Takes the body out of the world, applies its settings and adds it again, because Bullet picks
// the collision group and passes on gravity when a body is added. It serves both for the first
// insertion and for later changes to the children or settings.
void PhysicsWorld::Reconfigure(BodyRecord& record) {
  btRigidBody& body = *record.body;
  btDiscreteDynamicsWorld& world = scene_.world();
  if (body.isInWorld()) world.removeRigidBody(&body);
  const Rigidbody& settings = *record.rigidbody;
  record.kinematic = settings.isKinematic();
  if (record.children.empty()) {
    body.setCollisionShape(&record.emptyShape);
  } else {
    // Must come before the inertia below: Bullet derives a compound's inertia from its local
    // bounds, and these are left stale when children are moved.
    record.compound.recalculateLocalAabb();
    body.setCollisionShape(&record.compound);
  }
  if (record.kinematic) {
    body.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // A kinematic body is moved by its transform and not by forces, so it is kept from falling
    // asleep and missing collisions while it is being moved.
    body.forceActivationState(DISABLE_DEACTIVATION);
    body.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
  } else {
    const float mass = settings.mass();
    // A ball's inertia is 0.4 * mass * radius squared, which with radius 0.5 is 0.1 * mass: mass 2
    // gives 0.2. Bullet reads a zero inertia as an axis that cannot turn, so a body without shapes
    // needs some value.
    btVector3 inertia(0.1f * mass, 0.1f * mass, 0.1f * mass);  // a half-unit ball's, while shapeless
    if (!record.children.empty()) record.compound.calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // The forced call is needed after a spell as kinematic, since the plain setter does not
    // replace DISABLE_DEACTIVATION.
    body.forceActivationState(ACTIVE_TAG);
    body.activate(true);
  }
  const RigidbodyConstraints constraints = settings.constraints();
  body.setLinearFactor(AxisFactors(constraints, RigidbodyConstraints::FreezePositionX,
                                   RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ));
  body.setAngularFactor(AxisFactors(constraints, RigidbodyConstraints::FreezeRotationX,
                                    RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ));
  // The factors scale forces and impulses but not speed the body already has, so that is cut here:
  // with x frozen, a velocity of (3, 4, 0) becomes (0, 4, 0).
  body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
  body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
  if (settings.useGravity()) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // The flag only stops the world from handing out gravity; the pull received earlier stays on
    // the body until it is set to zero.
    body.setGravity(btVector3(0.0f, 0.0f, 0.0f));
  }
  body.setDamping(0.0f, 0.0f);  // drag is the engine's own
  body.setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
  // Works out the world-space inertia from the mass properties and the current rotation, so it has
  // to follow setMassProps.
  body.updateInertiaTensor();
  world.addRigidBody(&body);  // passes the world's gravity on unless disabled
  // Adding the body computed its bounds afresh, so neither a rebuild nor a bounds update is left
  // to do.
  record.needsRebuild = false;
  record.aabbStale = false;
}

// ------------------------------------------------------------------------------------------
// Catching up with transforms and components

void PhysicsWorld::SyncTransforms() {
  // Bodies go first, as colliders are placed from their poses. The collider pass only marks bodies
  // as stale, and the loop after it updates each one once however many children changed.
  // Re-pairing comes last, when every collider is built and has a carrier.
  for (auto& body : bodies_) SyncBody(*body);
  for (auto& collider : colliders_) SyncCollider(*collider);
  for (auto& body : bodies_) {
    if (body->needsRebuild) {
      Reconfigure(*body);
    } else if (body->aabbStale) {
      body->compound.recalculateLocalAabb();
      scene_.world().updateSingleAabb(body->body.get());
      body->aabbStale = false;
    }
  }
  // Pairs that layers kept apart may meet now.
  if (layers_.generation() != layersSeen_) {
    layersSeen_ = layers_.generation();
    // This covers all objects, so the list of relayered colliders is needed only in the other
    // branch.
    scene_.RePairAll();
  } else {
    for (ColliderRecord* record : relayered_) scene_.RePair(*record->carrier());
  }
  relayered_.clear();
}

void PhysicsWorld::SyncBody(BodyRecord& record) {
  const Transform& transform = record.object->transform();
  if (record.syncedAt != 0 && !transform.ChangedSince(record.syncedAt)) return;
  record.syncedAt = Transform::ChangeClock();
  const ObjectPose now = PoseOf(*record.object);
  // The clock also moves for changes that leave position and rotation alone, and those must not
  // wake the body or count as a teleport.
  if (now == record.pose()) return;
  // Moved by code or an agent: a kinematic body follows, a dynamic one is teleported.
  record.SetPose(now);
  btRigidBody& body = *record.body;
  body.setWorldTransform(ToBullet(now.position, now.rotation));
  body.setInterpolationWorldTransform(body.getWorldTransform());
  if (record.dynamic()) body.activate(true);
  record.aabbStale = true;
}

// Walks from the object up through its parents and returns the nearest body: a collider on a child
// without a Rigidbody belongs to its parent's, and with bodies on both the child's own wins. Null
// means no body above it.
PhysicsWorld::BodyRecord* PhysicsWorld::ResolveBody(GameObject& object) const {
  if (bodyByObject_.empty()) return nullptr;
  for (GameObject* current = &object; current != nullptr;) {
    auto found = bodyByObject_.find(current);
    if (found != bodyByObject_.end()) return found->second;
    auto parent = current->transform().parent();
    current = parent ? &parent->owner() : nullptr;
  }
  return nullptr;
}

void PhysicsWorld::SyncCollider(ColliderRecord& record) {
  if (record.layersSeen != GameObject::LayerClock()) {
    record.layersSeen = GameObject::LayerClock();
    const int layer = record.object->layer();
    // A new layer needs no new shape or object, only another look at the collider's pairs, so it
    // is noted for the end of the catch-up.
    if (layer != record.layer) {
      record.layer = layer;
      if (record.built) relayered_.push_back(&record);
    }
  }
  // While no collider's settings changed, the trigger flag and the shape for the scale it was
  // built at are as built.
  const bool settingsKnown =
      record.built && record.shapeComparable && record.settingsSeen == Collider::settingsClock_;
  // Updated after the comparison above; setting it earlier would make every change of settings
  // look already known.
  record.settingsSeen = Collider::settingsClock_;
  // A character controller counts as solid even if its component is marked as a trigger.
  const bool trigger = settingsKnown ? record.trigger : record.collider->isTrigger() && !record.controller;
  const Transform& transform = *record.transform;
  // Unmoved, under the same bodies and with the same settings: Bullet has it as it is.
  if (record.built && record.syncedAt != 0 && record.bodiesSeen == bodiesGeneration_ &&
      !transform.ChangedSince(record.syncedAt) && trigger == record.trigger &&
      (settingsKnown || record.collider->ShapeForScale(record.scale) == record.shape)) {
    return;
  }
  // The same bodies and the same hierarchy: the body it is built under is still the one above it.
  const bool bodyKnown = record.built && record.bodiesSeen == bodiesGeneration_ &&
                         record.hierarchySeen == Transform::HierarchyClock();
  // Saved before the scale is overwritten, because the stored shape may be reused only if it was
  // made for this same scale.
  const glm::vec3 builtScale = record.scale;
  record.syncedAt = Transform::ChangeClock();
  record.bodiesSeen = bodiesGeneration_;
  record.hierarchySeen = Transform::HierarchyClock();
  record.scale = transform.lossyScale();
  // Controllers stay outside bodies even when an ancestor has one. For the rest, the walk up the
  // parents is skipped while neither the bodies nor the hierarchy changed.
  BodyRecord* body = record.controller ? nullptr : bodyKnown ? record.body : ResolveBody(*record.object);
  const ColliderShape shape =
      settingsKnown && record.scale == builtScale ? record.shape : record.collider->ShapeForScale(record.scale);
  // Moving is enough while body, trigger flag and shape are the same. A change in one of them
  // decides which Bullet object carries the collider or what it looks like, so it is taken out and
  // built anew.
  if (record.built && body == record.body && trigger == record.trigger && shape == record.shape) {
    PlaceCollider(record);
    return;
  }
  Unbuild(record);
  Build(record, body, trigger, shape);
}

void PhysicsWorld::Build(ColliderRecord& record, BodyRecord* body, bool trigger, const ColliderShape& shape) {
  record.trigger = trigger;
  record.body = body;
  record.shape = shape;
  record.shapeComparable = shape == shape;
  record.btShape = MakeShape(shape);
  record.built = true;
  // Only solids join the compound. A trigger under a body gets its own object, as a compound child
  // would collide like the rest of the body, and it follows the body through its transform at each
  // catch-up.
  if (body != nullptr && !trigger) {
    // The index is read before the push and matches the compound's, since both lists append at the
    // end. The body itself is refreshed later through needsRebuild.
    record.childIndex = static_cast<int>(body->children.size());
    body->children.push_back(&record);
    record.placed = ChildTransformOf(record, *body);
    body->compound.addChildShape(record.placed, record.btShape.get());
    body->needsRebuild = true;
    return;
  }
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(record.btShape.get());
  object->setUserPointer(&record);
  // isStatic reads the record's body, which is why that is assigned above. A trigger under a body
  // is therefore kinematic, and one without a body is static.
  int flags = record.isStatic() ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
  if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  // Bullet by default skips a pair when both objects are inactive. Keeping triggers awake, static
  // ones too, lets a body that fell asleep inside one still be found.
  if (!record.isStatic() || trigger) object->forceActivationState(DISABLE_DEACTIVATION);
  record.placed = WorldTransformOf(record);
  object->setWorldTransform(record.placed);
  object->setInterpolationWorldTransform(record.placed);
  record.own = std::move(object);
  // Added after the transform is set, because Bullet computes the object's broadphase bounds at
  // this point.
  scene_.world().addCollisionObject(record.own.get());
}

void PhysicsWorld::Unbuild(ColliderRecord& record) {
  if (!record.built) return;
  if (record.own) {
    scene_.world().removeCollisionObject(record.own.get());
    record.own.reset();
  } else {
    // Bullet moves the last child into the freed place; the list follows.
    BodyRecord& body = *record.body;
    const auto index = static_cast<std::size_t>(record.childIndex);
    body.compound.removeChildShapeByIndex(record.childIndex);
    // Removing A from A, B, C leaves C, B, and C's index becomes 0. If the record is itself the
    // last child, it is assigned to itself and then popped, and its index is reset below.
    body.children[index] = body.children.back();
    body.children[index]->childIndex = record.childIndex;
    body.children.pop_back();
    body.needsRebuild = true;
  }
  // Freed only now that neither the collision object nor the compound points at the shape.
  record.btShape.reset();
  record.body = nullptr;
  record.childIndex = -1;
  record.built = false;
}

void PhysicsWorld::PlaceCollider(ColliderRecord& record) {
  if (record.own) {
    const btTransform world = WorldTransformOf(record);
    // An unchanged placement skips the broadphase update, for instance when the transform was
    // written with the values it already had.
    if (world == record.placed) return;
    record.placed = world;
    record.own->setWorldTransform(world);
    record.own->setInterpolationWorldTransform(world);
    scene_.world().updateSingleAabb(record.own.get());
    return;
  }
  const btTransform local = ChildTransformOf(record, *record.body);
  if (local == record.placed) return;
  record.placed = local;
  // The last argument puts off recomputing the compound's bounds, so that SyncTransforms does it
  // once per body and not once for each moved child.
  record.body->compound.updateChildTransform(record.childIndex, local, false);
  record.body->aabbStale = true;
}

// ------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::OnFixedStep() { Simulate(static_cast<float>(runtime_.time().fixedDeltaTime)); }

void PhysicsWorld::Simulate(float dt) {
  // Written as a negation so that a NaN step is turned away along with zero and negative ones.
  if (!(dt > 0.0f)) return;
  // The order matters: pending moves go into the transforms before these are read, forces are
  // applied once bodies are up to date, and results are written back before the callbacks, which
  // then see the positions after the step.
  ApplyPendingMoves();
  SyncTransforms();
  PrepareDynamicBodies(dt);
  scene_.Step(dt);
  WriteBackDynamicBodies();
  DispatchTriggers();
}

void PhysicsWorld::ApplyPendingMoves() {
  for (auto& record : bodies_) {
    auto& pending = record->rigidbody->pendingPosition_;
    if (!pending) continue;
    // The move goes through the transform and reaches Bullet by SyncBody, which also wakes a
    // dynamic body.
    record->object->transform().set_position(*pending);
    pending.reset();
  }
}

void PhysicsWorld::PrepareDynamicBodies(float dt) {
  for (auto& record : bodies_) {
    Rigidbody& settings = *record->rigidbody;
    const glm::vec3 force = settings.pendingForce_;
    // Cleared before the kinematic check, so force gathered while kinematic is dropped and does
    // not burst out once the body turns dynamic.
    settings.pendingForce_ = glm::vec3(0.0f);
    if (record->kinematic) continue;
    btRigidBody& body = *record->body;
    // Dividing keeps the direction at any step length: drag 2 with dt 0.02 turns a speed of 10
    // into 10 / 1.04, about 9.6. Subtracting drag * dt could overshoot past zero when the step is
    // long.
    if (settings.drag() > 0.0f) body.setLinearVelocity(body.getLinearVelocity() / (1.0f + settings.drag() * dt));
    if (settings.angularDrag() > 0.0f) {
      body.setAngularVelocity(body.getAngularVelocity() / (1.0f + settings.angularDrag() * dt));
    }
    // Only a real force wakes the body; activating it for zero as well would keep it from ever
    // sleeping.
    if (force != glm::vec3(0.0f)) {
      body.applyCentralForce(ToBullet(force));
      body.activate(true);
    }
  }
}

void PhysicsWorld::WriteBackDynamicBodies() {
  for (auto& record : bodies_) {
    if (record->kinematic) continue;
    const btTransform& placed = record->body->getWorldTransform();
    record->object->transform().SetPositionAndRotation(ToGlm(placed.getOrigin()), ToGlm(placed.getRotation()));
    // What the transform reads back, so the next catch-up sees no teleport.
    record->SetPose(PoseOf(*record->object));
    // Taken after the write, so that this change does not itself count as news at the next
    // catch-up.
    record->syncedAt = Transform::ChangeClock();
  }
}

void PhysicsWorld::DispatchTriggers() {
  // Clearing keeps the vector's capacity, so later steps can reuse it without allocating.
  overlaps_.clear();
  scene_.CollectTriggerOverlaps(overlaps_);
  for (const auto& event : triggers_.Update(overlaps_, layers_)) TriggerDispatch::Deliver(event);
  triggers_.Delivered();
  // Records of colliders unregistered by a callback are freed only once no delivery is under way,
  // as events still being handed out may point at them.
  if (!triggers_.delivering()) retired_.clear();
}

}  // namespace engine

#pragma once

// What the physics world keeps for each collider and body in it. Internal to engine/physics.

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/physics/collider_shape.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::physics_detail {

inline btVector3 ToBullet(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const glm::vec3& position, const glm::quat& rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// An object's world position and rotation as last read from or written to its transform.
struct ObjectPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool operator==(const ObjectPose&) const = default;
};

// What a Bullet collision object's user pointer points at.
struct Entry {
  enum class Kind : std::uint8_t { Collider, Body };
  explicit Entry(Kind entryKind) : kind(entryKind) {}
  Kind kind;
};

struct BodyRecord;

// A collider in the world. Solid colliders of a body are children of the body's compound shape;
// every other collider (static, trigger, character controller) has a collision object of its own.
// What the broadphase's pair filter reads comes first, to share one cache line with the kind.
struct ColliderRecord : Entry {
  ColliderRecord() : Entry(Kind::Collider) {}

  bool controller = false;
  // As built into Bullet (with body and shape below).
  bool built = false;
  bool trigger = false;
  int layer = 0;                 // of the object, when it last caught up
  std::uint64_t layersSeen = 0;  // the objects' layer clock when `layer` was read
  GameObject* object = nullptr;
  BodyRecord* body = nullptr;
  std::uint64_t order = 0;   // the collider's creation order
  Collider* collider = nullptr;
  Ref<Collider> ref;  // the same, for handing out
  const Transform* transform = nullptr;  // the object's

  ColliderShape shape;
  std::unique_ptr<btCollisionShape> btShape;
  std::unique_ptr<btCollisionObject> own;
  int childIndex = -1;
  btTransform placed;  // world transform of `own`, or the child's transform in the compound
  // When it last caught up: the transforms' change clock (0: never, or moved by other means),
  // the bodies' generation, the hierarchy's clock and the object's world scale then.
  std::uint64_t syncedAt = 0;
  std::uint64_t bodiesSeen = 0;
  std::uint64_t hierarchySeen = 0;
  glm::vec3 scale{1.0f};
  std::uint64_t settingsSeen = 0;  // the colliders' settings clock when they were last read
  bool shapeComparable = false;    // `shape` equals itself (no NaN): settings unchanged keep it

  // The Bullet object carrying it: its own, or its body's.
  btCollisionObject* carrier() const;

  bool isStatic() const { return body == nullptr && !controller; }
};

// A Rigidbody in the world: a Bullet rigid body whose shape is the compound of its solid
// colliders (an empty shape while it has none).
// What the broadphase's pair filter reads comes first, to share one cache line with the kind.
struct BodyRecord : Entry {
  BodyRecord() : Entry(Kind::Body) {}

  bool kinematic = false;                 // as built
  bool needsRebuild = false;              // children changed: shape, mass and inertia are stale
  bool aabbStale = false;
  GameObject* object = nullptr;
  std::vector<ColliderRecord*> children;  // in compound order
  Rigidbody* rigidbody = nullptr;
  btEmptyShape emptyShape;
  btCompoundShape compound;
  std::unique_ptr<btRigidBody> body;
  std::uint64_t syncedAt = 0;  // the transforms' change clock when `pose` was last read

  bool dynamic() const { return !kinematic; }
  const ObjectPose& pose() const { return pose_; }
  void SetPose(const ObjectPose& pose) {
    pose_ = pose;
    poseInverseKnown_ = false;
  }
  // The inverse of the pose as a Bullet transform, which places the children; worked out once a pose.
  const btTransform& PoseInverse() {
    if (!poseInverseKnown_) {
      poseInverse_ = ToBullet(pose_.position, pose_.rotation).inverse();
      poseInverseKnown_ = true;
    }
    return poseInverse_;
  }

 private:
  ObjectPose pose_;
  bool poseInverseKnown_ = false;
  btTransform poseInverse_;
};

inline btCollisionObject* ColliderRecord::carrier() const { return own ? own.get() : body->body.get(); }

}  // namespace engine::physics_detail

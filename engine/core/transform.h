#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"

namespace engine {

enum class Space { Self, World };

// Position, rotation and scale in a hierarchy. Every GameObject has one as its first component;
// the hierarchy (parent, ordered children) lives here. A parent owns its children.
class Transform : public Component {
 public:
  Transform();
  // A copy takes the local placement only; hierarchy links belong to the original.
  Transform(const Transform& other);

  // --- Hierarchy
  Ref<Transform> parent() const;
  // worldPositionStays: keep the world placement (default), else keep the local values.
  void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Ref<Transform> GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Direct child by object name, or none.
  Ref<Transform> Find(std::string_view name) const;
  Ref<Transform> root() const;
  bool IsChildOf(const Transform& ancestor) const;

  // --- Local placement
  glm::vec3 localPosition() const { return localPosition_; }
  void set_localPosition(const glm::vec3& value);
  glm::quat localRotation() const { return localRotation_; }
  void set_localRotation(const glm::quat& value);
  glm::vec3 localScale() const { return localScale_; }
  void set_localScale(const glm::vec3& value);

  // --- World placement
  glm::vec3 position() const;
  void set_position(const glm::vec3& value);
  glm::quat rotation() const;
  void set_rotation(const glm::quat& value);
  glm::vec3 lossyScale() const;
  void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

  void Translate(const glm::vec3& offset, Space space = Space::Self);

  // --- Euler angles in degrees, in the convention of engine/core/math.h, read in 0..360.
  glm::vec3 eulerAngles() const;
  void set_eulerAngles(const glm::vec3& degrees);
  glm::vec3 localEulerAngles() const;
  void set_localEulerAngles(const glm::vec3& degrees);

  // Turns forward toward a world point, up as close to worldUp as it can be; no change when the
  // point is this transform's position.
  void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = glm::vec3(0.0f, 1.0f, 0.0f));
  void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0.0f, 1.0f, 0.0f));
  // Turns by Euler angles about this transform's own axes (Self) or the world's (World).
  void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
  // Moves and turns this transform about a world point and axis.
  void RotateAround(const glm::vec3& point, const glm::vec3& axis, float angleDegrees);

  // --- Change tracking: every change of a local placement or parent takes the next tick of one
  // clock, so a system that caught up at tick t can tell whether a world placement moved since.
  static std::uint64_t ChangeClock() { return changeClock_; }
  // Whether this transform or one above it changed after `tick`.
  bool ChangedSince(std::uint64_t tick) const { return WorldChangeTick() > tick; }
  // Every change of any transform's parent takes the next tick of another clock, so a system can
  // tell whether the hierarchy kept its shape since it looked.
  static std::uint64_t HierarchyClock() { return hierarchyClock_; }

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class Instantiation;

  void NoteChanged() {
    changed_ = ++changeClock_;
    ForgetWorld();
  }
  // Drops the kept world placement of this transform and everything under it.
  void ForgetWorld() const;
  // The latest change of this transform or one above it; mostly the kept one, read in line.
  std::uint64_t WorldChangeTick() const {
    if ((known_ & kChangeTick) != 0) return worldChanged_;
    return WorkOutWorldChangeTick();
  }
  std::uint64_t WorkOutWorldChangeTick() const;
  void LinkParent(GameObject* parent);
  // The parent object while it lives, read without locking parent_.
  GameObject* LiveParent() const { return parent_.expired() ? nullptr : parentPtr_; }
  // The parent's transform while the parent lives; reading its placement throws once the parent
  // is destroyed, as the parent's transform() does.
  const Transform* LiveParentTransform() const { return parent_.expired() ? nullptr : parentTransform_; }
  const Transform* PlacedParent() const;

  static inline std::uint64_t changeClock_ = 0;
  static inline std::uint64_t hierarchyClock_ = 0;
  std::uint64_t changed_ = ++changeClock_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  std::weak_ptr<GameObject> parent_;
  GameObject* parentPtr_ = nullptr;         // parent_'s object
  Transform* parentTransform_ = nullptr;    // and its transform
  std::vector<std::shared_ptr<GameObject>> children_;

  // The world placement is worked out from the parent's, with the same arithmetic, on the first
  // read and kept until this transform or one above it changes. What is kept is a set of Known
  // bits. A transform keeps nothing unless its parent keeps something, and a child that keeps
  // something is listed in its parent's keepingChildren, so forgetting visits only those.
  enum Known : std::uint8_t { kChangeTick = 1, kMatrix = 2, kInverse = 4, kRotation = 8, kPosition = 16 };
  // Marks `what` kept; the first keep under a parent (`up`, none for a root) lists this transform there.
  void Keep(std::uint8_t what, const Transform* up) const;
  // The placement itself and the keeping children, made on first need: most transforms (the
  // parts of hidden models, bones nobody reads) never keep more than the change tick.
  struct Kept {
    glm::quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 worldPosition{0.0f};
    std::vector<const Transform*> keepingChildren;
    glm::mat4 worldMatrix{1.0f};
    glm::mat4 worldInverse{1.0f};
  };
  Kept& kept() const;
  mutable std::uint8_t known_ = 0;
  mutable bool listed_ = false;  // in the parent's keepingChildren (which may outlast known_)
  mutable std::uint64_t worldChanged_ = 0;
  mutable std::unique_ptr<Kept> kept_;
};

}  // namespace engine

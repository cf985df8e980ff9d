/*
 * Stores an object's placement relative to its parent and works out world values on demand by
 * climbing the parent chain. A world value is kept after its first read: known_ has a bit for each
 * kind, and a child that keeps something is listed with its parent, so ForgetWorld can follow
 * those lists down and drop it all. Setters write the local value and then call NoteChanged.
 * SetParent moves the object between child lists or scene roots, restores its world placement if
 * asked and settles its active state last.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/math.h"

namespace engine {

Transform::Transform() = default;

// Copies the local placement alone; the copy starts with no parent, children or kept world values.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Ref<Transform> Transform::parent() const {
  const GameObject* object = LiveParent();
  // A destroyed parent reads as no parent here, whereas PlacedParent throws for it.
  if (object == nullptr || object->IsDestroyed()) return {};
  return object->transformRef();
}

Ref<Transform> Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw std::out_of_range("transform child index out of range");
  return children_[static_cast<std::size_t>(index)]->transformRef();
}

// Searches the parent's children or, for a root, the scene's roots. An object in no scene, or not
// found in the list, gets 0.
int Transform::GetSiblingIndex() const {
  auto parentObject = parent_.lock();
  const auto* siblings = parentObject ? &parentObject->transform().children_ : nullptr;
  if (siblings == nullptr) {
    Scene* scene = owner().scene();
    if (scene == nullptr) return 0;
    siblings = &scene->roots();
  }
  for (std::size_t i = 0; i < siblings->size(); ++i) {
    if ((*siblings)[i].get() == &owner()) return static_cast<int>(i);
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto parentObject = parent_.lock();
  if (!parentObject) return;  // root order is creation order
  auto& siblings = parentObject->transform().children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [&](const auto& child) { return child.get() == &owner(); });
  if (it == siblings.end()) return;
  // This copy holds the object while it is out of the list.
  auto self = *it;
  siblings.erase(it);
  // The index counts the siblings without this one: moving A to 1 in A B C leaves B C, then gives
  // B A C. Negative values go first, too large ones last.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, self);
}

// Relies on the clamp in SetSiblingIndex to turn the huge index into the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Ref<Transform> Transform::Find(std::string_view name) const {
  for (const auto& child : children_) {
    // Looks at direct children only and returns the first match in sibling order.
    if (!child->IsDestroyed() && child->name() == name) return child->transformRef();
  }
  return {};
}

Ref<Transform> Transform::root() const {
  Ref<Transform> current = Self<Transform>();
  while (auto up = current->parent()) current = up;
  return current;
}

// A transform counts as a child of itself, which is how SetParent refuses the transform itself as
// well as its descendants.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* current = this; current != nullptr; current = current->PlacedParent()) {
    if (current == &ancestor) return true;
  }
  return false;
}

void Transform::SetParent(const Ref<Transform>& newParent, bool worldPositionStays) {
  GameObject& self = owner();
  if (newParent.get() != nullptr) newParent->ThrowIfDestroyed("SetParent");
  if (newParent && newParent->IsChildOf(*this)) {
    throw std::invalid_argument("cannot parent a transform under itself or its descendant");
  }
  // Leaves before anything is touched, so naming the current parent again keeps the sibling order.
  if (parent().get() == newParent.get()) return;

  // World placement and active state must be read before detaching; afterwards they would come
  // from the new chain.
  glm::vec3 worldPosition = position();
  glm::quat worldRotation = rotation();
  glm::vec3 worldScale = lossyScale();
  bool wasActive = self.activeInHierarchy();

  // The old parent's or scene's list may hold the last reference, so the object is held here while
  // it moves.
  auto keep = std::static_pointer_cast<GameObject>(self.shared_from_this());
  self.DetachFromParentOrScene();
  Runtime& runtime = Runtime::Current();
  if (newParent) {
    GameObject& parentObject = newParent->owner();
    newParent->children_.push_back(keep);
    LinkParent(&parentObject);
    NoteChanged();
    self.SetSceneHandle(parentObject.sceneHandle_);
  } else {
    Scene* scene = runtime.SceneByHandle(self.sceneHandle_);
    if (scene == nullptr) scene = &runtime.SceneForNewObjects();
    scene->roots_.push_back(keep);
    self.SetSceneHandle(scene->handle());
  }

  if (worldPositionStays) {
    // The new parent is already linked, so the setters convert to its space: under an unrotated,
    // unscaled parent at x 10, world x 12 becomes local x 2. World scale 3 under parent scale 2
    // gives local 1.5.
    set_position(worldPosition);
    set_rotation(worldRotation);
    glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
    // A parent axis scaled to 0 is divided by 1 instead, which avoids an infinite local scale.
    auto safe = [](float scale) { return scale == 0.0f ? 1.0f : scale; };
    localScale_ = worldScale / glm::vec3(safe(parentScale.x), safe(parentScale.y), safe(parentScale.z));
    NoteChanged();
  }

  // Comes after the links, scene and placement are final, and the lifecycle hears of it only if
  // the active state flipped.
  self.RefreshActiveInHierarchy();
  if (self.activeInHierarchy() != wasActive) {
    Lifecycle& lifecycle = runtime.lifecycle();
    if (self.activeInHierarchy()) {
      lifecycle.ActivateSubtree(self);
    } else {
      lifecycle.DeactivateSubtree(self);
    }
  }
}

void Transform::LinkParent(GameObject* parent) {
  // Must run while parentTransform_ still points to the old parent, or that parent would go on
  // listing a child no longer its own.
  if (listed_) {
    std::erase(parentTransform_->kept_->keepingChildren, this);
    listed_ = false;
  }
  if (parent == nullptr) {
    parent_.reset();
  } else {
    parent_ = std::static_pointer_cast<GameObject>(parent->shared_from_this());
  }
  parentPtr_ = parent;
  parentTransform_ = parent != nullptr ? &parent->transformUnchecked() : nullptr;
  ++hierarchyClock_;
}

void Transform::set_localPosition(const glm::vec3& value) {
  localPosition_ = value;
  NoteChanged();
}

void Transform::set_localRotation(const glm::quat& value) {
  // Rotations multiplied again and again drift from unit length, which would distort the matrix
  // built from them.
  localRotation_ = glm::normalize(value);
  NoteChanged();
}

void Transform::set_localScale(const glm::vec3& value) {
  localScale_ = value;
  NoteChanged();
}

const Transform* Transform::PlacedParent() const {
  const GameObject* object = LiveParent();
  if (object == nullptr) return nullptr;
  object->ThrowIfDestroyed("transform");
  return parentTransform_;
}

Transform::Kept& Transform::kept() const {
  if (!kept_) kept_ = std::make_unique<Kept>();
  return *kept_;
}

void Transform::ForgetWorld() const {
  // Keeping a value in a child needs a kept value in its parent, so an empty parent ends the walk
  // early.
  if (known_ == 0) return;  // then nothing under it keeps anything either
  known_ = 0;
  // A transform that kept only its change tick may have no Kept block; listing a child would have
  // made one, so there is no child to tell.
  if (!kept_) return;
  for (const Transform* child : kept_->keepingChildren) {
    child->listed_ = false;
    child->ForgetWorld();
  }
  kept_->keepingChildren.clear();
}

void Transform::Keep(std::uint8_t what, const Transform* up) const {
  // One entry in the parent's list serves all the kinds of value this transform keeps.
  if (up != nullptr && !listed_) {
    up->kept().keepingChildren.push_back(this);
    listed_ = true;
  }
  known_ |= what;
}

// Kept only while the whole chain above is kept and alive: a destroyed parent that is still held
// drops out of the chain when it is freed, without a word to its former children.
std::uint64_t Transform::WorkOutWorldChangeTick() const {
  const Transform* up = LiveParentTransform();
  if (up == nullptr) {
    worldChanged_ = changed_;
    Keep(kChangeTick, nullptr);
    return changed_;
  }
  // A move anywhere above counts as a move here: changed at 5 under a chain last changed at 8
  // gives 8.
  const std::uint64_t tick = std::max(changed_, up->WorldChangeTick());
  if ((up->known_ & kChangeTick) != 0 && !parentPtr_->IsDestroyed()) {
    worldChanged_ = tick;
    Keep(kChangeTick, up);
  }
  return tick;
}

glm::mat4 Transform::localToWorldMatrix() const {
  if ((known_ & kMatrix) != 0) return kept_->worldMatrix;
  // Applied from right to left: scale, then rotation, then translation.
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1.0f), localScale_);
  const Transform* up = PlacedParent();
  const glm::mat4 world = up == nullptr ? local : up->localToWorldMatrix() * local;
  kept().worldMatrix = world;
  Keep(kMatrix, up);
  return world;
}

glm::mat4 Transform::worldToLocalMatrix() const {
  if ((known_ & kInverse) != 0) return kept_->worldInverse;
  const glm::mat4 inverse = glm::inverse(localToWorldMatrix());
  kept().worldInverse = inverse;
  Keep(kInverse, nullptr);  // listed by localToWorldMatrix
  return inverse;
}

glm::vec3 Transform::position() const {
  if ((known_ & kPosition) != 0) return kept_->worldPosition;
  const Transform* up = PlacedParent();
  // Going through the parent's matrix also makes the parent keep it, so a later ForgetWorld from
  // above reaches this position.
  const glm::vec3 world = up == nullptr ? localPosition_ : up->TransformPoint(localPosition_);
  kept().worldPosition = world;
  Keep(kPosition, up);
  return world;
}

void Transform::set_position(const glm::vec3& value) {
  const Transform* up = PlacedParent();
  localPosition_ = up ? up->InverseTransformPoint(value) : value;
  NoteChanged();
}

glm::quat Transform::rotation() const {
  if ((known_ & kRotation) != 0) return kept_->worldRotation;
  const Transform* up = PlacedParent();
  const glm::quat world = up == nullptr ? localRotation_ : glm::normalize(up->rotation() * localRotation_);
  kept().worldRotation = world;
  Keep(kRotation, up);
  return world;
}

void Transform::set_rotation(const glm::quat& value) {
  const Transform* up = PlacedParent();
  glm::quat world = glm::normalize(value);
  // World is parent times local, so local is the parent's inverse times world: facing 90 degrees
  // under a parent turned 30 about the same axis stores 60.
  localRotation_ = up ? glm::normalize(glm::inverse(up->rotation()) * world) : world;
  NoteChanged();
}

glm::vec3 Transform::lossyScale() const {
  const Transform* up = PlacedParent();
  if (up == nullptr) return localScale_;
  // Multiplied axis by axis without regard to rotation, and worked out on each call: 2 over 3
  // gives 6.
  return up->lossyScale() * localScale_;
}

void Transform::SetPositionAndRotation(const glm::vec3& newPosition, const glm::quat& newRotation) {
  set_position(newPosition);
  set_rotation(newRotation);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  // The 1 in w lets the translation take part.
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
  // Only rotation is undone, so position and scale have no effect and the length stays.
  return glm::inverse(rotation()) * world;
}

void Transform::Translate(const glm::vec3& offset, Space space) {
  set_position(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

glm::vec3 Transform::eulerAngles() const { return math::EulerAngles(rotation()); }
void Transform::set_eulerAngles(const glm::vec3& degrees) { set_rotation(math::Euler(degrees)); }
glm::vec3 Transform::localEulerAngles() const { return math::EulerAngles(localRotation_); }
void Transform::set_localEulerAngles(const glm::vec3& degrees) { set_localRotation(math::Euler(degrees)); }

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
  const glm::vec3 forward = worldPoint - position();
  // A point at the transform's own position gives no direction, so the rotation is left alone.
  if (glm::dot(forward, forward) == 0.0f) return;
  set_rotation(math::LookRotation(forward, worldUp));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) { LookAt(target.position(), worldUp); }

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
  const glm::quat turn = math::Euler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    set_localRotation(localRotation_ * turn);
  } else {
    set_rotation(turn * rotation());
  }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float angleDegrees) {
  const glm::vec3 unitAxis = math::Normalized(axis);
  if (unitAxis == glm::vec3(0.0f)) return;
  const glm::quat turn = glm::angleAxis(angleDegrees * math::kDeg2Rad, unitAxis);
  // Turns the offset from the point: position x 3 about a point at x 1, half a turn around y,
  // changes offset 2 to -2 and lands at x -1. The rotation then turns equally, so the same side
  // keeps facing the point.
  set_position(point + turn * (position() - point));
  set_rotation(turn * rotation());
}

}  // namespace engine

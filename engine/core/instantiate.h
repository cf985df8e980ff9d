#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/task.h"

namespace engine {

// Original-to-copy map of one instantiation, for components' RemapReferences.
class ReferenceMap {
 public:
  // A map that empties every reference to a destroyed object instead (the runtime's release of
  // destroyed objects, which breaks reference cycles among them).
  static ReferenceMap ReleasingDestroyed() {
    ReferenceMap map;
    map.releaseDestroyed_ = true;
    return map;
  }

  // Points `ref` at the copy when it refers into the copied tree; leaves it alone otherwise.
  template <class T>
  void Remap(Ref<T>& ref) const {
    if (ref.get() == nullptr) return;
    if (releaseDestroyed_) {
      if (ref.owner()->IsDestroyed()) ref.Reset();
      return;
    }
    auto it = copies_.find(ref.owner().get());
    if (it == copies_.end()) return;
    T* cast = dynamic_cast<T*>(it->second.get());
    if (cast != nullptr) ref = Ref<T>(it->second, cast);
  }
  template <class T>
  void Remap(std::vector<Ref<T>>& refs) const {
    for (auto& ref : refs) Remap(ref);
  }

  void Add(const Object& original, std::shared_ptr<Object> copy) { copies_[&original] = std::move(copy); }
  // The copy made of `original` so far, or null.
  std::shared_ptr<Object> CopyOf(const Object& original) const {
    auto it = copies_.find(&original);
    return it == copies_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<const Object*, std::shared_ptr<Object>> copies_;
  bool releaseDestroyed_ = false;
};

// A template authored in code: a builder that creates the tree under a parent and returns its
// root. Instantiating it runs the builder inside a construction scope.
class Prefab {
 public:
  using Builder = std::function<Ref<GameObject>(const Ref<Transform>& parent)>;

  Prefab() = default;
  Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

  explicit operator bool() const { return static_cast<bool>(builder_); }
  const std::string& name() const { return name_; }
  Ref<GameObject> Build(const Ref<Transform>& parent) const;

 private:
  std::string name_;
  Builder builder_;
};

// Copies of an existing tree: components by their copy constructors, references into the tree
// remapped, then created (Awake, OnEnable) as a whole. Without a position the copy keeps the
// original's local placement under the new parent (worldPositionStays: its world placement).
Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent = {},
                            bool worldPositionStays = false);
Ref<GameObject> Instantiate(const Ref<GameObject>& original, const glm::vec3& position,
                            const glm::quat& rotation, const Ref<Transform>& parent = {});
Ref<GameObject> Instantiate(const Prefab& prefab, const Ref<Transform>& parent = {});
Ref<GameObject> Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                            const Ref<Transform>& parent = {});

// The same, completing at the update stage of the next frame.
Task<Ref<GameObject>> InstantiateAsync(Prefab prefab, glm::vec3 position, glm::quat rotation,
                                       Ref<Transform> parent = {});

}  // namespace engine

/*
 * Copies live object trees and builds prefab trees, each inside a ConstructionScope so callbacks
 * wait until the tree is whole. A copy goes through fixed steps: CloneTree duplicates objects and
 * records each pair in a ReferenceMap, RemapAll then redirects references, and the place callback
 * sets the position last. Cloners are found by exact runtime type in a table that must be filled
 * before a type is copied.
 */
#include "engine/core/instantiate.h"

#include <typeindex>

#include "engine/core/errors.h"

namespace engine {

namespace detail {
namespace {
// Built on first use, so registrations made by static initializers of other files work in whatever
// order those run.
std::unordered_map<std::type_index, Cloner>& Cloners() {
  static std::unordered_map<std::type_index, Cloner> cloners;
  return cloners;
}
}  // namespace

void RegisterCloner(const std::type_info& type, Cloner cloner) { Cloners()[type] = cloner; }

Cloner FindCloner(const std::type_info& type) {
  auto it = Cloners().find(type);
  return it == Cloners().end() ? nullptr : it->second;
}

void ThrowNotCopyable(const std::type_info& type) {
  throw std::logic_error(std::string("component type ") + type.name() + " cannot be copied");
}
}  // namespace detail

class Instantiation {
 public:
  static Ref<GameObject> CloneTree(const GameObject& original, const Ref<Transform>& parent,
                                   ReferenceMap& map, std::vector<std::shared_ptr<Component>>& created) {
    const Transform& originalTransform = original.transformUnchecked();
    auto transformCloner = detail::FindCloner(typeid(originalTransform));
    if (transformCloner == nullptr) detail::ThrowNotCopyable(typeid(originalTransform));
    auto transform = std::static_pointer_cast<Transform>(transformCloner(originalTransform));
    Ref<GameObject> copy = GameObject::CreateInternal(original.name(), transform, parent);
    copy->set_tag(original.tag());
    copy->set_layer(original.layer());
    // Recorded before components and children are cloned, so when a later clone throws, CopyTree
    // can find the root copy through the map and destroy it.
    map.Add(original, copy.owner());
    map.Add(original.transformUnchecked(), transform);
    // Slot 0 is the transform, which was cloned above to create the object.
    for (std::size_t i = 1; i < original.components_.size(); ++i) {
      const Component& component = *original.components_[i];
      if (component.IsDestroyed()) continue;
      // typeid looks at the runtime type, and the lookup has no fallback to a base class: a
      // derived component needs its own cloner.
      auto cloner = detail::FindCloner(typeid(component));
      if (cloner == nullptr) detail::ThrowNotCopyable(typeid(component));
      auto clone = cloner(component);
      map.Add(component, clone);
      created.push_back(clone);
      copy->AttachComponent(clone);
    }
    for (const auto& child : original.transformUnchecked().children_) {
      if (child->IsDestroyed()) continue;
      CloneTree(*child, copy->transformRef(), map, created);
    }
    copy->SetActive(original.activeSelf());
    return copy;
  }

  static void RemapAll(const std::vector<std::shared_ptr<Component>>& created, const ReferenceMap& map) {
    // Runs only after the whole tree is cloned, since a component may refer to an object that is
    // cloned after it.
    for (auto& component : created) component->RemapReferences(map);
  }
};

namespace {

Ref<GameObject> CopyTree(const Ref<GameObject>& original, const Ref<Transform>& parent,
                         const std::function<void(Transform&)>& place) {
  if (!original) throw NullReferenceError("Instantiate of a missing or destroyed object");
  // Opened before anything is created and closed on return, so remapping and placing are done
  // while callbacks are still held back.
  ConstructionScope scope;
  ReferenceMap map;
  std::vector<std::shared_ptr<Component>> created;
  // A copy going inside the original's own tree is built apart first: it copies the original only.
  const bool insideOriginal = parent && parent->IsChildOf(original->transform());
  Ref<GameObject> copy;
  try {
    copy = Instantiation::CloneTree(*original, insideOriginal ? Ref<Transform>() : parent, map, created);
  } catch (...) {
    // A component that cannot be copied: leave no half-built copy behind.
    if (auto partial = map.CopyOf(*original)) DestroyImmediate(static_cast<GameObject&>(*partial).Self());
    throw;
  }
  // The walk is over, so the copy can join the tree. This comes before place, which needs the
  // final parent to set a world position.
  if (insideOriginal) copy->transform().SetParent(parent, false);
  Instantiation::RemapAll(created, map);
  place(copy->transform());
  return copy;
}

Ref<GameObject> BuildPrefab(const Prefab& prefab, const Ref<Transform>& parent,
                            const std::function<void(Transform&)>& place) {
  if (!prefab) throw NullReferenceError("Instantiate of an empty prefab");
  ConstructionScope scope;
  Ref<GameObject> root = prefab.Build(parent);
  place(root->transform());
  return root;
}

}  // namespace

Ref<GameObject> Prefab::Build(const Ref<Transform>& parent) const {
  Ref<GameObject> root = builder_(parent);
  if (!root) throw NullReferenceError("prefab '" + name_ + "' built nothing");
  return root;
}

Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent,
                            bool worldPositionStays) {
  return CopyTree(original, parent, [&](Transform& copy) {
    if (!worldPositionStays) return;  // the copied local placement stands
    // Under an unrotated, unscaled parent at x = 5, an original at world x = 2 gives the copy a
    // local x of -3.
    copy.SetPositionAndRotation(original->transform().position(), original->transform().rotation());
  });
}

Ref<GameObject> Instantiate(const Ref<GameObject>& original, const glm::vec3& position,
                            const glm::quat& rotation, const Ref<Transform>& parent) {
  return CopyTree(original, parent,
                  [&](Transform& copy) { copy.SetPositionAndRotation(position, rotation); });
}

Ref<GameObject> Instantiate(const Prefab& prefab, const Ref<Transform>& parent) {
  return BuildPrefab(prefab, parent, [](Transform&) {});
}

Ref<GameObject> Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                            const Ref<Transform>& parent) {
  return BuildPrefab(prefab, parent,
                     [&](Transform& copy) { copy.SetPositionAndRotation(position, rotation); });
}

// Parameters are taken by value because the coroutine resumes after the caller's arguments may be
// gone; references would dangle across the await.
Task<Ref<GameObject>> InstantiateAsync(Prefab prefab, glm::vec3 position, glm::quat rotation,
                                       Ref<Transform> parent) {
  co_await Async::NextFrame();
  co_return Instantiate(prefab, position, rotation, parent);
}

}  // namespace engine

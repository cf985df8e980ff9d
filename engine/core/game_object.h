#pragma once

#include <cstdint>
#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

// An object in a scene: name, tag, layer, active flag, its components (the transform first).
class GameObject final : public Object {
 public:
  // Creates an active object in the scene being built or the active scene, or under `parent`.
  // Outside a construction scope its components are created (Awake, OnEnable) as they are added.
  static Ref<GameObject> Create(std::string name, const Ref<Transform>& parent = {});
  // The same with a transform of a derived type (the UI's rect transform).
  template <class TransformT>
  static Ref<GameObject> CreateWith(std::string name, const Ref<Transform>& parent = {});

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return *tag_; }
  void set_tag(std::string tag);
  bool CompareTag(std::string_view tag) const { return *tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer);
  // By name from the layer table; an unknown name throws KeyNotFoundError.
  void set_layer(std::string_view layerName);
  // Takes the next tick whenever any object's layer changes, so a system that read layers at
  // one tick can tell whether it must read them again.
  static std::uint64_t LayerClock() { return layerClock_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() const {
    ThrowIfDestroyed("transform");
    return transformUnchecked();
  }
  Ref<Transform> transformRef() const;
  Scene* scene() const;
  Ref<GameObject> Self() const;

  template <class T, class... Args>
  Ref<T> AddComponent(Args&&... args);

  template <class T> Ref<T> GetComponent() const;
  template <class T> std::vector<Ref<T>> GetComponents() const;
  template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> Ref<T> GetComponentInParent() const;

  // Calls visit(const GameObject&) for this object and every live object below it, parents before
  // children, skipping inactive subtrees unless asked; it makes no references, so a search that
  // keeps few of the objects it looks at stays cheap.
  template <class F>
  void ForEachInSubtree(bool includeInactive, F&& visit) const {
    VisitSubtree<GameObject>(includeInactive, [&](const GameObject& object) {
      visit(object);
      return true;
    });
  }

  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
  // The callbacks any of its components' types has (kept as components come and go).
  CallbackSet callbacks() const { return callbacks_; }

 protected:
  std::string DescribeForErrors() const override { return "game object '" + name_ + "'"; }

 private:
  friend class Runtime;
  friend class Transform;
  friend class Component;
  friend class Lifecycle;
  friend class Instantiation;
  template <class T>
  friend std::vector<Ref<T>> FindObjectsOfType();
  struct Token {};

 public:
  explicit GameObject(Token, std::string name);

 private:
  static Ref<GameObject> CreateInternal(std::string name, std::shared_ptr<Transform> transform,
                                        const Ref<Transform>& parent);
  void AttachComponent(std::shared_ptr<Component> component);
  void RefreshActiveInHierarchy();
  void RefreshCallbacks();
  void DetachFromParentOrScene();
  Transform& transformUnchecked() const { return static_cast<Transform&>(*components_.front()); }
  void SetSceneHandle(int handle);

  template <class T, class F>
  void VisitSubtree(bool includeInactive, F&& visit) const;
  // The components of type T here (and below), added to `found` in lookup order.
  template <class T>
  void AppendComponents(std::vector<Ref<T>>& found) const;
  template <class T>
  void AppendComponentsInChildren(bool includeInactive, std::vector<Ref<T>>& found) const;

  static inline std::uint64_t layerClock_ = 0;
  std::string name_;
  const std::string* tag_;  // one shared text per tag: a game has a few, on every object
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  int sceneHandle_ = 0;
  std::vector<std::shared_ptr<Component>> components_;
  CallbackSet callbacks_ = 0;
};

// --- Free functions acting on the current runtime.
void Destroy(const Ref<GameObject>& object);
void Destroy(const Ref<Component>& component);
void DestroyImmediate(const Ref<GameObject>& object);
void DontDestroyOnLoad(const Ref<GameObject>& object);

namespace detail {

// Instantiation copies components by their dynamic type; AddComponent<T> records how.
using Cloner = std::shared_ptr<Component> (*)(const Component&);
void RegisterCloner(const std::type_info& type, Cloner cloner);
Cloner FindCloner(const std::type_info& type);
[[noreturn]] void ThrowNotCopyable(const std::type_info& type);

template <class T>
std::shared_ptr<Component> CloneAs(const Component& original) {
  if constexpr (std::is_copy_constructible_v<T>) {
    auto clone = std::make_shared<T>(static_cast<const T&>(original));
    CallbackProbe::Stamp<T>(*clone);
    return clone;
  } else {
    ThrowNotCopyable(typeid(T));
  }
}

template <class T>
void EnsureCloner() {
  static const bool registered = (RegisterCloner(typeid(T), &CloneAs<T>), true);
  (void)registered;
}

// The component as a T (a base or an interface it implements), or none. dynamic_cast walks the
// type's bases comparing their names, so each dynamic type's answer is remembered: where its T
// part lies, which is the same for every object of that type, or that it has none.
template <class T>
T* CastPointer(Component& component) {
  static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  constexpr std::ptrdiff_t kNoT = std::numeric_limits<std::ptrdiff_t>::min();
  auto* start = reinterpret_cast<char*>(&component);
  auto known = offsets.find(&typeid(component));
  if (known == offsets.end()) {
    T* cast = dynamic_cast<T*>(&component);
    known = offsets.emplace(&typeid(component), cast == nullptr ? kNoT : reinterpret_cast<char*>(cast) - start).first;
  }
  return known->second == kNoT ? nullptr : reinterpret_cast<T*>(start + known->second);
}

template <class T>
Ref<T> CastComponent(const std::shared_ptr<Component>& component) {
  if (component->IsDestroyed()) return {};
  if (auto* cast = CastPointer<T>(*component)) return Ref<T>(component, cast);
  return {};
}
}  // namespace detail

// First component of type T (or implementing T) on an active object in any loaded scene or the
// kept-alive set, in scene load order, objects parent before children.
template <class T>
Ref<T> FindObjectOfType();
template <class T>
std::vector<Ref<T>> FindObjectsOfType();

// ---------------------------------------------------------------------------------------------

template <class TransformT>
Ref<GameObject> GameObject::CreateWith(std::string name, const Ref<Transform>& parent) {
  static_assert(std::is_base_of_v<Transform, TransformT>);
  detail::EnsureCloner<TransformT>();
  auto transform = std::make_shared<TransformT>();
  detail::CallbackProbe::Stamp<TransformT>(*transform);
  return CreateInternal(std::move(name), std::move(transform), parent);
}

template <class T, class... Args>
Ref<T> GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one transform");
  ThrowIfDestroyed("AddComponent");
  detail::EnsureCloner<T>();
  auto component = std::make_shared<T>(std::forward<Args>(args)...);
  detail::CallbackProbe::Stamp<T>(*component);
  Ref<T> ref(component);
  AttachComponent(component);
  return ref;
}

template <class T>
Ref<T> GameObject::GetComponent() const {
  ThrowIfDestroyed("GetComponent");
  if constexpr (std::is_same_v<T, Transform>) {
    // An object has exactly one transform, its first component: nothing to cast or search.
    return components_.empty() || components_.front()->IsDestroyed() ? Ref<T>() : transformRef();
  }
  for (const auto& component : components_) {
    if (auto ref = detail::CastComponent<T>(component)) return ref;
  }
  return {};
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponents() const {
  ThrowIfDestroyed("GetComponents");
  std::vector<Ref<T>> found;
  AppendComponents(found);
  return found;
}

template <class T>
void GameObject::AppendComponents(std::vector<Ref<T>>& found) const {
  if constexpr (std::is_same_v<T, Transform>) {
    if (!components_.empty() && !components_.front()->IsDestroyed()) found.push_back(transformRef());
    return;
  }
  for (const auto& component : components_) {
    if (auto ref = detail::CastComponent<T>(component)) found.push_back(std::move(ref));
  }
}

template <class T>
void GameObject::AppendComponentsInChildren(bool includeInactive, std::vector<Ref<T>>& found) const {
  VisitSubtree<T>(includeInactive, [&](const GameObject& object) {
    object.AppendComponents(found);
    return true;
  });
}

template <class T, class F>
void GameObject::VisitSubtree(bool includeInactive, F&& visit) const {
  if (!includeInactive && !activeInHierarchy_) return;
  if (!visit(*this)) return;
  for (const auto& child : transformUnchecked().children_) {
    if (child->IsDestroyed()) continue;
    child->VisitSubtree<T>(includeInactive, visit);
  }
}

template <class T>
Ref<T> GameObject::GetComponentInChildren(bool includeInactive) const {
  ThrowIfDestroyed("GetComponentInChildren");
  Ref<T> found;
  VisitSubtree<T>(includeInactive, [&](const GameObject& object) {
    if (found) return false;
    found = object.GetComponent<T>();
    return !found;
  });
  return found;
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
  ThrowIfDestroyed("GetComponentsInChildren");
  std::vector<Ref<T>> found;
  AppendComponentsInChildren(includeInactive, found);
  return found;
}

template <class T>
Ref<T> GameObject::GetComponentInParent() const {
  ThrowIfDestroyed("GetComponentInParent");
  for (auto object = Self(); object; object = object->transform().parent()
                                                   ? object->transform().parent()->gameObject()
                                                   : Ref<GameObject>()) {
    if (auto ref = object->GetComponent<T>()) return ref;
  }
  return {};
}

// Component forwards.
template <class T>
Ref<T> Component::Self() const {
  auto self = std::const_pointer_cast<Object>(shared_from_this());
  auto* cast = dynamic_cast<T*>(const_cast<Component*>(this));
  if (cast == nullptr) return {};
  return Ref<T>(self, cast);
}
inline GameObject& Component::owner() const {
  if (IsDestroyed() || gameObject_.expired() || ownerPtr_->IsDestroyed()) ThrowNoOwner();
  return *ownerPtr_;
}
template <class T> Ref<T> Component::GetComponent() const { return owner().GetComponent<T>(); }
template <class T> std::vector<Ref<T>> Component::GetComponents() const {
  return owner().GetComponents<T>();
}
template <class T> Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
  return owner().GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
  return owner().GetComponentsInChildren<T>(includeInactive);
}
template <class T> Ref<T> Component::GetComponentInParent() const {
  return owner().GetComponentInParent<T>();
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType() {
  std::vector<Ref<T>> found;
  for (Scene* scene : Runtime::Current().LoadedScenes()) {
    for (const auto& root : scene->roots()) {
      if (!root->IsDestroyed()) root->AppendComponentsInChildren(false, found);
    }
  }
  return found;
}

template <class T>
Ref<T> FindObjectOfType() {
  for (Scene* scene : Runtime::Current().LoadedScenes()) {
    for (const auto& root : scene->roots()) {
      if (root->IsDestroyed()) continue;
      if (auto ref = root->GetComponentInChildren<T>(false)) return ref;
    }
  }
  return {};
}

}  // namespace engine

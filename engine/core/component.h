#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/component_callbacks.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class ReferenceMap;
namespace detail {
struct CallbackProbe;
}

// Base of every component. Callbacks are called by the runtime in the order written down in
// runtime.h; each call is guarded, so an exception ends only that call.
class Component : public Object {
 public:
  Component();
  ~Component() override;
  Component& operator=(const Component&) = delete;

  Ref<GameObject> gameObject() const;
  // The object this component sits on; throws DestroyedObjectError once it or this component is gone.
  GameObject& owner() const;  // in line, in game_object.h
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool isActiveAndEnabled() const;
  // The callbacks this component's type overrides.
  CallbackSet callbacks() const { return callbacks_; }

  // This component as a Ref of its own (or any base/interface) type.
  template <class T = Component>
  Ref<T> Self() const;

  // Component lookups on the owning object (definitions in game_object.h).
  template <class T> Ref<T> GetComponent() const;
  template <class T> std::vector<Ref<T>> GetComponents() const;
  template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> Ref<T> GetComponentInParent() const;

  // --- Routines (owned by this component; stopped when its object is deactivated or destroyed).
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  // --- Methods by name: the table used by Invoke, animation and timeline events.
  // Register in the constructor: RegisterMethod("Fire", &Gun::Fire). The table is copied with
  // the component by instantiation, so entries take the component rather than capture it.
  using Method = std::function<void(Component&)>;
  void RegisterMethod(std::string name, Method method);
  template <class T>
  void RegisterMethod(std::string name, void (T::*method)()) {
    RegisterMethod(std::move(name), Method([method](Component& self) { (static_cast<T&>(self).*method)(); }));
  }
  bool HasMethod(const std::string& name) const;
  // Calls the named method; false when this component has none of that name.
  bool CallMethod(const std::string& name);

  // --- Invokes: call a registered method after scaled seconds.
  void Invoke(const std::string& method, float seconds);
  bool IsInvoking(const std::string& method) const;
  bool IsInvoking() const;
  void CancelInvoke(const std::string& method);
  void CancelInvoke();

 protected:
  // Instantiation copies a component with its copy constructor: fields are copied, the
  // component's life (creation, start, routines, invokes) starts afresh. A type whose copies must
  // reset a run-time field does so in its own copy constructor.
  Component(const Component& other);

  // After a tree is copied: point references into the original tree at the copies
  // (map.Remap(field) for each such Ref field).
  virtual void RemapReferences(const ReferenceMap& /*map*/) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(const Ref<Collider>& /*other*/) {}
  virtual void OnTriggerStay(const Ref<Collider>& /*other*/) {}
  virtual void OnTriggerExit(const Ref<Collider>& /*other*/) {}

  std::string DescribeForErrors() const override;

 private:
  friend class GameObject;
  friend class Runtime;
  friend class Lifecycle;
  friend class Scheduler;
  friend class TriggerDispatch;
  friend class RoutineRunner;
  friend class Instantiation;
  friend class FrameCallbackList;
  friend struct detail::CallbackProbe;

  // owner()'s throw, out of line: the first of this component and its object found gone.
  [[noreturn]] void ThrowNoOwner() const;

  // What most components never use, made on first use: a table of methods by name and the
  // running routines. Most of a game's components are idle models and transforms.
  struct Extras {
    std::unordered_map<std::string, Method> methods;
    std::vector<std::shared_ptr<RoutineState>> routines;
  };
  Extras& extras();

  // The flags first: they fill the end of Object's layout.
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool liveEnabled_ = false;  // OnEnable ran and OnDisable has not
  bool queuedForStart_ = false;
  bool destroyPending_ = false;  // Destroy was called; it goes at the end of the frame
  bool pendingConstruction_ = false;  // created inside a construction scope not yet ended
  CallbackSet callbacks_ = kAllCallbacks;  // set from the type when created
  CallbackSet listed_ = 0;  // the frame callback lists holding this component
  std::weak_ptr<GameObject> gameObject_;
  GameObject* ownerPtr_ = nullptr;  // gameObject_'s object, read without a lock while it lives
  std::uint64_t order_ = 0;  // creation order in its runtime
  std::unique_ptr<Extras> extras_;
};

namespace detail {

// Finds from a component's type which callbacks it overrides: `&T::Update` names Component's own
// (accessible here, a friend) unless a class between them declares one, which then has another
// type or is not accessible from here.
struct CallbackProbe {
  using Plain = void (Component::*)();
  using Trigger = void (Component::*)(const Ref<Collider>&);
  using Pause = void (Component::*)(bool);

  template <class T>
  static constexpr CallbackSet Of() {
    CallbackSet set = 0;
    auto add = [&set](bool inherited, Callback callback) {
      if (!inherited) set |= static_cast<CallbackSet>(callback);
    };
    add(requires { requires std::is_same_v<decltype(&T::FixedUpdate), Plain>; }, Callback::FixedUpdate);
    add(requires { requires std::is_same_v<decltype(&T::Update), Plain>; }, Callback::Update);
    add(requires { requires std::is_same_v<decltype(&T::LateUpdate), Plain>; }, Callback::LateUpdate);
    add(requires { requires std::is_same_v<decltype(&T::OnTriggerEnter), Trigger>; }, Callback::TriggerEnter);
    add(requires { requires std::is_same_v<decltype(&T::OnTriggerStay), Trigger>; }, Callback::TriggerStay);
    add(requires { requires std::is_same_v<decltype(&T::OnTriggerExit), Trigger>; }, Callback::TriggerExit);
    add(requires { requires std::is_same_v<decltype(&T::OnApplicationPause), Pause>; }, Callback::ApplicationPause);
    add(requires { requires std::is_same_v<decltype(&T::OnApplicationQuit), Plain>; }, Callback::ApplicationQuit);
    return set;
  }

  template <class T>
  static void Stamp(Component& component) {
    static constexpr CallbackSet set = Of<T>();
    component.callbacks_ = set;
  }
};

}  // namespace detail

}  // namespace engine

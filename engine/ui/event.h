#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace engine {

// Names one runtime listener of an Event, for RemoveListener.
struct ListenerId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(const ListenerId&, const ListenerId&) = default;
};

// A list of listeners called by Invoke. Two kinds:
//  - persistent listeners, bound when a template is built: a target component and a method,
//    either by name (the component's method table, Component::CallMethod; the event's arguments
//    are not passed) or as a member function taking the event's arguments. They are copied with
//    the component that owns the event, and RemapReferences points them at the copied targets.
//  - runtime listeners (AddListener), which stay with the original: a copy starts without them.
// Invoke calls the persistent listeners in the order they were bound, then the runtime ones in
// the order they were added, over the list as it stood when Invoke began (a listener added or
// removed meanwhile takes effect from the next Invoke). A listener that throws is logged and the
// others still run. A persistent listener whose target is gone is skipped.
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Event() = default;
  Event(const Event& other) : persistent_(other.persistent_) {}
  Event& operator=(const Event&) = delete;

  // --- Runtime listeners
  ListenerId AddListener(Callback callback) {
    ListenerId id{++lastId_};
    runtime_.push_back({id, std::move(callback)});
    return id;
  }
  // False when no listener has that id (already removed, or never of this event).
  bool RemoveListener(ListenerId id) {
    for (auto it = runtime_.begin(); it != runtime_.end(); ++it) {
      if (it->id == id) {
        runtime_.erase(it);
        return true;
      }
    }
    return false;
  }
  // Removes the runtime listeners only; the persistent ones stay.
  void RemoveAllListeners() { runtime_.clear(); }
  int listenerCount() const { return static_cast<int>(runtime_.size()); }

  // --- Persistent listeners
  void AddPersistentListener(const Ref<Component>& target, std::string method) {
    persistent_.push_back({target, method, [method](Component& self, Args...) {
                             if (!self.CallMethod(method)) {
                               Log::Error("event listener: '" + self.name() + "' has no method '" + method + "'");
                             }
                           }});
  }
  template <class T>
    requires std::is_base_of_v<Component, T>
  void AddPersistentListener(const Ref<T>& target, void (T::*method)(Args...)) {
    persistent_.push_back({Ref<Component>(target), {}, [method](Component& self, Args... args) {
                             (static_cast<T&>(self).*method)(args...);
                           }});
  }
  int persistentListenerCount() const { return static_cast<int>(persistent_.size()); }
  Ref<Component> persistentTarget(int index) const { return persistent_.at(static_cast<std::size_t>(index)).target; }
  // Empty for member-function listeners.
  const std::string& persistentMethodName(int index) const {
    return persistent_.at(static_cast<std::size_t>(index)).method;
  }

  // For the owning component's RemapReferences.
  void RemapReferences(const ReferenceMap& map) {
    for (auto& listener : persistent_) map.Remap(listener.target);
  }

  void Invoke(Args... args) {
    auto persistent = persistent_;
    auto runtime = runtime_;
    for (auto& listener : persistent) {
      if (!listener.target) continue;
      Guarded([&] { listener.call(*listener.target, args...); });
    }
    for (auto& listener : runtime) Guarded([&] { listener.callback(args...); });
  }

 private:
  struct Persistent {
    Ref<Component> target;
    std::string method;
    std::function<void(Component&, Args...)> call;
  };
  struct RuntimeListener {
    ListenerId id;
    Callback callback;
  };

  template <class F>
  static void Guarded(F&& call) {
    try {
      call();
    } catch (const std::exception& error) {
      Log::Error(std::string("event listener threw: ") + error.what());
    } catch (...) {
      Log::Error("event listener threw an unknown exception");
    }
  }

  std::vector<Persistent> persistent_;
  std::vector<RuntimeListener> runtime_;
  std::uint64_t lastId_ = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component_callbacks.h"
#include "engine/core/frame_callback_list.h"

namespace engine {

class Component;
class GameObject;
class Object;
class Runtime;

// The life of every component of one runtime, by these rules (the frame's order is in runtime.h):
//
// | callback        | called when                                                      | how often  |
// |-----------------|------------------------------------------------------------------|------------|
// | Awake           | its object is active in hierarchy and no construction scope      | once       |
// |                 | holds it                                                         |            |
// | OnEnable        | after Awake, whenever it becomes enabled on an active object     | every time |
// | Start           | at the frame's start pass, if still enabled on an active object  | once       |
// | FixedUpdate,    | at their stage, when started, enabled and on an active object,   | every stage|
// | Update,         | and only if its type overrides the callback; a component joining |            |
// | LateUpdate      | during a pass is still called in it when it comes later in order |            |
// | OnDisable       | after OnEnable: on disable, deactivation or destruction; the     | every time |
// |                 | routines of a deactivated or destroyed component stop            |            |
// | OnDestroy       | when destroyed (end of frame, or at once), if it was awoken      | once       |
//
// Activation (scene load, instantiate, SetActive(true), AddComponent on an active object) walks
// the newly active objects parent before children: first Awake for every component not yet
// created, then OnEnable for every enabled component, components in their order. Deactivation
// walks the same order with OnDisable. Destroying an object disables its whole subtree first,
// then calls OnDestroy, then marks it all destroyed. Every call is guarded: an exception is
// logged and ends only that call.
class Lifecycle {
 public:
  explicit Lifecycle(Runtime& runtime);
  ~Lifecycle();
  Lifecycle(const Lifecycle&) = delete;
  Lifecycle& operator=(const Lifecycle&) = delete;

  // Runs `call`, logging an exception instead of letting it escape: it ends only that unit.
  static void Guard(std::string_view what, const std::function<void()>& call);
  // The same for one callback of a component, logged as "<callback> of '<name>'": the text is
  // only built when the call throws, as callbacks run many times a frame.
  template <class Call>
  static void Guard(const char* callback, const Component& component, Call&& call);

  // --- A component added to its object (creation order); created at once unless a
  // construction scope is open, then when the outermost scope ends.
  void Attach(Component& component);
  void BeginConstruction() { ++constructionDepth_; }
  void EndConstruction();

  // --- Changes of the enabled and active flags (after the flag changed).
  void Enable(Component& component);
  void Disable(Component& component);
  void ActivateSubtree(GameObject& root);
  void DeactivateSubtree(GameObject& root);

  // --- Destruction: at the end of the frame, or at once.
  void QueueDestroy(GameObject& object);
  void QueueDestroy(Component& component);
  void DestroyNow(GameObject& object);
  // Every object of the roots disabled first, then each root destroyed: no OnDestroy sees a
  // sibling still enabled.
  void DestroyAll(const std::vector<std::shared_ptr<GameObject>>& roots);
  // Destroyed objects stay readable through the Refs that hold them until the next single-mode
  // scene load (and the runtime's end): then their components' references to destroyed objects
  // are emptied, which frees cycles among them.
  void ReleaseDestroyed();

  // --- The frame's stages, as the runtime sequences them.
  void RunStartPass();
  void RunFixedUpdate() { CallEach(fixedUpdates_, "FixedUpdate", [](Component& c) { c.FixedUpdate(); }); }
  void RunUpdate() { CallEach(updates_, "Update", [](Component& c) { c.Update(); }); }
  void RunLateUpdate() { CallEach(lateUpdates_, "LateUpdate", [](Component& c) { c.LateUpdate(); }); }
  void RunDeferredDestroys();

  // Every awoken component not destroyed whose type has `callback`, in creation order
  // (application events).
  void ForEachAwoken(Callback callback, const std::function<void(Component&)>& visit);
  // The runtime's end: every component leaves the frame lists.
  void Clear();

 private:
  // A component held weakly and read without a lock while it lives: the runtime runs on one
  // thread, and most entries are only looked at.
  class WeakComponent {
   public:
    explicit WeakComponent(Component& component);
    Component* get() const { return weak_.expired() ? nullptr : component_; }
    std::shared_ptr<Component> lock() const;

   private:
    std::weak_ptr<Object> weak_;
    Component* component_;
  };

  static void CollectSubtree(GameObject& root, bool onlyActive, std::vector<GameObject*>& out);
  static bool HasLiveComponents(const GameObject& object);
  static std::vector<std::shared_ptr<Object>> Hold(const std::vector<GameObject*>& objects);
  static void CallEach(FrameCallbackList& list, const char* callback, void (*call)(Component&));
  static void LogThrown(std::string_view what, const char* error);
  static void LogThrown(const char* callback, const Component& component, const char* error);

  // Awake pass then OnEnable pass over `roots` (parent before children each).
  void Activate(const std::vector<GameObject*>& roots);
  void Awake(Component& component);
  void DestroyComponentNow(Component& component);
  void MarkDestroyed(Component& component);
  void QueueForStart(Component& component);
  // A component became started and enabled, or stopped being both.
  void NoteLive(Component& component);
  void NoteNotLive(Component& component);
  void Compact();
  void TidyDestroyed();

  Runtime& runtime_;
  std::vector<WeakComponent> components_;  // creation order
  std::uint64_t nextOrder_ = 0;
  std::size_t destroyedInRegistry_ = 0;  // destroyed components still in components_
  FrameCallbackList fixedUpdates_{Callback::FixedUpdate};
  FrameCallbackList updates_{Callback::Update};
  FrameCallbackList lateUpdates_{Callback::LateUpdate};
  std::vector<WeakComponent> startQueue_;
  int constructionDepth_ = 0;
  std::vector<WeakComponent> constructed_;
  std::vector<std::weak_ptr<GameObject>> destroyObjects_;
  std::vector<std::weak_ptr<Component>> destroyComponents_;
  std::vector<WeakComponent> destroyedSinceRelease_;
  std::size_t releaseKeptAtTidy_ = 0;  // destroyedSinceRelease_'s size after its last tidy
  int walking_ = 0;  // walks of components_ under way
};

template <class Call>
void Lifecycle::Guard(const char* callback, const Component& component, Call&& call) {
  try {
    std::forward<Call>(call)();
  } catch (const std::exception& error) {
    LogThrown(callback, component, error.what());
  } catch (...) {
    LogThrown(callback, component, nullptr);
  }
}

}  // namespace engine

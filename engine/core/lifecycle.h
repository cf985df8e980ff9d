#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Component;
class GameObject;

// The component callbacks' rules in one place; Runtime, GameObject and Component call these.
class Lifecycle {
 public:
  // Runs `call`, logging an exception instead of letting it escape: it ends only that unit.
  static void Guard(std::string_view what, const std::function<void()>& call);
  // The same for one callback of a component, logged as "<callback> of '<name>'": the text is
  // only built when the call throws, as callbacks run many times a frame.
  template <class Call>
  static void Guard(const char* callback, const Component& component, Call&& call);

  // Awake pass then OnEnable pass over `objects` (parent before children each).
  static void Activate(const std::vector<GameObject*>& roots);
  static void ActivateSubtree(GameObject& root);
  static void DeactivateSubtree(GameObject& root);

  static void Awake(Component& component);
  static void Enable(Component& component);
  static void Disable(Component& component);

  // OnDisable for the whole subtree, then OnDestroy, then marks it all destroyed.
  static void DestroyObjectNow(GameObject& object);
  static void DestroyComponentNow(Component& component);

  static void CollectSubtree(GameObject& root, bool onlyActive, std::vector<GameObject*>& out);

 private:
  static void MarkDestroyed(Component& component);
  static void LogThrown(std::string_view what, const char* error);
  static void LogThrown(const char* callback, const Component& component, const char* error);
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

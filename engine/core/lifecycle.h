#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;

// The component callbacks' rules in one place; Runtime, GameObject and Component call these.
class Lifecycle {
 public:
  // Runs `call`, logging an exception instead of letting it escape: it ends only that unit.
  static void Guard(std::string_view what, const std::function<void()>& call);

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
};

}  // namespace engine

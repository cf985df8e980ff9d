#include "engine/core/lifecycle.h"

#include <exception>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine_runner.h"

namespace engine {

void Lifecycle::Guard(std::string_view what, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& error) {
    LogThrown(what, error.what());
  } catch (...) {
    LogThrown(what, nullptr);
  }
}

void Lifecycle::LogThrown(std::string_view what, const char* error) {
  if (error != nullptr) {
    Log::Error(std::string(what) + " threw: " + error);
  } else {
    Log::Error(std::string(what) + " threw an unknown exception");
  }
}

void Lifecycle::LogThrown(const char* callback, const Component& component, const char* error) {
  LogThrown(std::string(callback) + " of '" + component.name() + "'", error);
}

void Lifecycle::CollectSubtree(GameObject& root, bool onlyActive, std::vector<GameObject*>& out) {
  if (root.IsDestroyed()) return;
  if (onlyActive && !root.activeInHierarchy()) return;
  out.push_back(&root);
  for (const auto& child : root.transformUnchecked().children_) CollectSubtree(*child, onlyActive, out);
}

void Lifecycle::Awake(Component& component) {
  if (component.awoken_ || component.IsDestroyed() || component.pendingConstruction_) return;
  auto object = component.gameObject();
  if (!object || !object->activeInHierarchy()) return;
  component.awoken_ = true;
  Guard("Awake", component, [&] { component.Awake(); });
}

void Lifecycle::Enable(Component& component) {
  if (component.liveEnabled_ || !component.enabled_ || !component.awoken_ ||
      component.IsDestroyed() || component.pendingConstruction_) {
    return;
  }
  auto object = component.gameObject();
  if (!object || !object->activeInHierarchy()) return;
  component.liveEnabled_ = true;
  if (component.started_) {
    Runtime::Current().NoteLive(component);
  } else {
    Runtime::Current().QueueForStart(component);
  }
  Guard("OnEnable", component, [&] { component.OnEnable(); });
}

void Lifecycle::Disable(Component& component) {
  if (!component.liveEnabled_) return;
  component.liveEnabled_ = false;
  Runtime::Current().NoteNotLive(component);
  Guard("OnDisable", component, [&] { component.OnDisable(); });
}

void Lifecycle::Activate(const std::vector<GameObject*>& roots) {
  std::vector<GameObject*> objects;
  for (GameObject* root : roots) CollectSubtree(*root, true, objects);
  // Hold the objects: a callback may destroy one at once (a scene unload never runs here, but
  // DestroyImmediate may).
  std::vector<std::shared_ptr<Object>> keep;
  keep.reserve(objects.size());
  for (GameObject* object : objects) keep.push_back(object->shared_from_this());

  for (GameObject* object : objects) {
    auto components = object->components_;
    for (auto& component : components) Awake(*component);
  }
  for (GameObject* object : objects) {
    auto components = object->components_;
    for (auto& component : components) Enable(*component);
  }
}

void Lifecycle::ActivateSubtree(GameObject& root) { Activate({&root}); }

void Lifecycle::DeactivateSubtree(GameObject& root) {
  // Called after the flags changed: visit every object below that is now inactive in hierarchy
  // and still has live components.
  std::vector<GameObject*> objects;
  CollectSubtree(root, false, objects);
  std::vector<std::shared_ptr<Object>> keep;
  for (GameObject* object : objects) keep.push_back(object->shared_from_this());
  for (GameObject* object : objects) {
    if (object->activeInHierarchy()) continue;
    auto components = object->components_;
    for (auto& component : components) {
      RoutineRunner::StopAll(*component);
      Disable(*component);
    }
  }
}

void Lifecycle::DestroyObjectNow(GameObject& root) {
  if (root.IsDestroyed()) return;
  auto keepRoot = root.shared_from_this();
  std::vector<GameObject*> objects;
  CollectSubtree(root, false, objects);
  std::vector<std::shared_ptr<Object>> keep;
  for (GameObject* object : objects) keep.push_back(object->shared_from_this());

  for (GameObject* object : objects) {
    auto components = object->components_;
    for (auto& component : components) {
      RoutineRunner::StopAll(*component);
      Disable(*component);
    }
  }
  for (GameObject* object : objects) {
    auto components = object->components_;
    for (auto& component : components) {
      if (component->awoken_ && !component->IsDestroyed()) {
        Guard("OnDestroy", *component, [&] { component->OnDestroy(); });
      }
    }
  }
  for (GameObject* object : objects) {
    for (auto& component : object->components_) MarkDestroyed(*component);
    object->MarkDestroyed();
  }
  root.DetachFromParentOrScene();
  // Let go of what the destroyed objects own (their components but the transform, their
  // children), so a component holding a Ref to its own object or an ancestor forms no cycle.
  // Whoever still holds a Ref keeps that object's data readable.
  std::vector<std::shared_ptr<Component>> releasedComponents;
  std::vector<std::shared_ptr<GameObject>> releasedChildren;
  for (GameObject* object : objects) {
    auto& components = object->components_;
    releasedComponents.insert(releasedComponents.end(), components.begin() + 1, components.end());
    components.resize(1);
    auto& children = object->transformUnchecked().children_;
    releasedChildren.insert(releasedChildren.end(), children.begin(), children.end());
    children.clear();
  }
}

// Last step of a destruction: routines started by OnDisable or OnDestroy end too, invokes go.
void Lifecycle::MarkDestroyed(Component& component) {
  RoutineRunner::StopAll(component);
  Runtime& runtime = Runtime::Current();
  runtime.scheduler().CancelInvoke(component, nullptr);
  component.MarkDestroyed();
  runtime.NoteDestroyed(component);
}

void Lifecycle::DestroyComponentNow(Component& component) {
  if (component.IsDestroyed()) return;
  auto keep = component.shared_from_this();
  RoutineRunner::StopAll(component);
  Disable(component);
  if (component.awoken_) Guard("OnDestroy", component, [&] { component.OnDestroy(); });
  MarkDestroyed(component);
  if (auto object = component.gameObject_.lock()) {
    auto& list = object->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->get() == &component) {
        list.erase(it);
        break;
      }
    }
    object->RefreshCallbacks();
  }
}

}  // namespace engine

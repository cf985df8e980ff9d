#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"

namespace app {

// Objects on screen named as a player tells them apart: the object's own name, with the names of
// objects above it where that helps ("VictoryScreen/NoBtn" is a "NoBtn" below a "VictoryScreen").
// A search that tries one path on many objects reads the path's names once.
class ScreenPath {
 public:
  explicit ScreenPath(std::string_view path);
  bool Matches(const engine::GameObject& object) const;

 private:
  std::vector<std::string> names_;  // from the object's own name up
};

inline bool MatchesPath(const engine::GameObject& object, const std::string& path) {
  return ScreenPath(path).Matches(object);
}

// Calls visit(const GameObject&) for every object of the loaded scenes (the hidden ones too when
// asked) in the order of a search of them.
template <class F>
void ForEachObject(bool includeHidden, F&& visit) {
  engine::Runtime::Current().ForEachLoadedScene([&](const engine::Scene* scene) {
    for (const auto& root : scene->roots()) {
      if (!root->IsDestroyed()) root->ForEachInSubtree(includeHidden, visit);
    }
  });
}

// The first component of type T, active and enabled, on an object the path names; none otherwise.
template <class T>
engine::Ref<T> FindShown(const std::string& path) {
  const ScreenPath named(path);
  engine::Ref<T> shown;
  ForEachObject(false, [&](const engine::GameObject& object) {
    if (shown || !named.Matches(object)) return;
    for (auto& found : object.GetComponents<T>()) {
      if (found->isActiveAndEnabled()) {
        shown = std::move(found);
        return;
      }
    }
  });
  return shown;
}

// Whether an object the path names is shown (active in the hierarchy).
inline bool IsShown(const std::string& path) { return static_cast<bool>(FindShown<engine::Transform>(path)); }

// Screens as a person remembers them: the screens of the scenes on hand, shown or hidden, are
// known once looked over, so asking whether one is shown is a look at it, not a search of the
// whole screen. A scene coming or going is a new look.
class RememberedScreens {
 public:
  bool IsShown(const std::string& path);

 private:
  struct Known {
    std::vector<int> scenes;  // the handles of the scenes loaded when looked over
    std::vector<engine::Ref<engine::Transform>> objects;
  };
  std::unordered_map<std::string, Known> known_;
  std::vector<int> scenesNow_;  // kept to read the loaded scenes' handles into without a new list
};

}  // namespace app

#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"

namespace app {

// Objects on screen named as a player tells them apart: the object's own name, with the names of
// objects above it where that helps ("VictoryScreen/NoBtn" is a "NoBtn" below a "VictoryScreen").
bool MatchesPath(const engine::GameObject& object, const std::string& path);

// The first component of type T, active and enabled, on an object the path names; none otherwise.
template <class T>
engine::Ref<T> FindShown(const std::string& path) {
  for (const auto& found : engine::FindObjectsOfType<T>()) {
    if (found->isActiveAndEnabled() && MatchesPath(found->owner(), path)) return found;
  }
  return {};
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
};

}  // namespace app

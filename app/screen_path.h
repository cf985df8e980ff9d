#pragma once

#include <string>
#include <unordered_map>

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

// Screens as a person remembers them: once one has been seen, where it is is known, so asking
// again whether it is shown is a look at it while it lives, not a search of the whole screen.
class RememberedScreens {
 public:
  bool IsShown(const std::string& path);

 private:
  std::unordered_map<std::string, engine::Ref<engine::Transform>> seen_;
};

}  // namespace app

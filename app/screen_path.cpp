/*
 * Tests objects against slash-separated paths and remembers which ones matched. A path is split
 * once into names, own name first, and an object matches when the rest turn up in order on the way
 * to its root. RememberedScreens keeps the matches per path and otherwise only looks at their
 * active flag.
 */
#include "app/screen_path.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace app {

ScreenPath::ScreenPath(std::string_view path) {
  for (;;) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
      names_.emplace_back(path);
      return;
    }
    names_.emplace_back(path.substr(slash + 1));
    path = path.substr(0, slash);
  }
}

// Levels may be skipped: "A/C" matches C below B below A. Taking the nearest ancestor of each name
// leaves the most ancestors for the names after it.
bool ScreenPath::Matches(const engine::GameObject& object) const {
  if (object.name() != names_.front()) return false;
  engine::Ref<engine::Transform> above = object.transform().parent();
  for (std::size_t i = 1; i < names_.size(); ++i) {
    while (above && above->owner().name() != names_[i]) above = above->parent();
    if (!above) return false;
    above = above->parent();
  }
  return true;
}

namespace {

void ReadLoadedSceneHandles(std::vector<int>& handles) {
  handles.clear();
  engine::Runtime::Current().ForEachLoadedScene([&](const engine::Scene* scene) { handles.push_back(scene->handle()); });
}

// Every object the path names in the loaded scenes, shown or hidden.
std::vector<engine::Ref<engine::Transform>> AllNamed(const std::string& path) {
  const ScreenPath screenPath(path);
  std::vector<engine::Ref<engine::Transform>> named;
  ForEachObject(true, [&](const engine::GameObject& object) {
    if (!screenPath.Matches(object)) return;
    if (auto transform = object.transformRef()) named.push_back(std::move(transform));
  });
  return named;
}

}  // namespace

bool RememberedScreens::IsShown(const std::string& path) {
  Known& known = known_[path];
  ReadLoadedSceneHandles(scenesNow_);
  const bool gone = std::any_of(known.objects.begin(), known.objects.end(), [](const auto& object) { return !object; });
  // A path that named nothing keeps its empty list, and is searched again once the loaded scenes
  // change.
  if (gone || scenesNow_ != known.scenes) known = {scenesNow_, AllNamed(path)};
  return std::any_of(known.objects.begin(), known.objects.end(),
                     [](const auto& object) { return object->owner().activeInHierarchy(); });
}

}  // namespace app

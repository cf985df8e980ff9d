#include "app/screen_path.h"

#include <algorithm>
#include <vector>

namespace app {

bool MatchesPath(const engine::GameObject& object, const std::string& path) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  if (object.name() != parts.back()) return false;
  parts.pop_back();
  engine::Ref<engine::Transform> above = object.transform().parent();
  while (!parts.empty()) {
    while (above && above->owner().name() != parts.back()) above = above->parent();
    if (!above) return false;
    parts.pop_back();
    above = above->parent();
  }
  return true;
}

namespace {

std::vector<int> LoadedSceneHandles() {
  std::vector<int> handles;
  for (const engine::Scene* scene : engine::Runtime::Current().LoadedScenes()) handles.push_back(scene->handle());
  return handles;
}

// Every object the path names in the loaded scenes, shown or hidden.
std::vector<engine::Ref<engine::Transform>> AllNamed(const std::string& path) {
  std::vector<engine::Ref<engine::Transform>> named;
  for (const engine::Scene* scene : engine::Runtime::Current().LoadedScenes()) {
    for (const auto& root : scene->roots()) {
      if (root->IsDestroyed()) continue;
      for (auto& transform : root->GetComponentsInChildren<engine::Transform>(true)) {
        if (MatchesPath(transform->owner(), path)) named.push_back(std::move(transform));
      }
    }
  }
  return named;
}

}  // namespace

bool RememberedScreens::IsShown(const std::string& path) {
  Known& known = known_[path];
  std::vector<int> scenes = LoadedSceneHandles();
  const bool gone = std::any_of(known.objects.begin(), known.objects.end(), [](const auto& object) { return !object; });
  if (gone || scenes != known.scenes) known = {std::move(scenes), AllNamed(path)};
  return std::any_of(known.objects.begin(), known.objects.end(),
                     [](const auto& object) { return object->owner().activeInHierarchy(); });
}

}  // namespace app

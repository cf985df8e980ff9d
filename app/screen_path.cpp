#include "app/screen_path.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace app {

bool MatchesPath(const engine::GameObject& object, const std::string& path) {
  // The path's names from the last one up, read in place.
  std::string_view rest = path;
  bool more = true;
  auto takeLast = [&]() {
    const std::size_t slash = rest.rfind('/');
    more = slash != std::string_view::npos;
    const std::string_view part = more ? rest.substr(slash + 1) : rest;
    rest = more ? rest.substr(0, slash) : std::string_view();
    return part;
  };
  if (object.name() != takeLast()) return false;
  engine::Ref<engine::Transform> above = object.transform().parent();
  while (more) {
    const std::string_view part = takeLast();
    while (above && above->owner().name() != part) above = above->parent();
    if (!above) return false;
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
  ForEachObject(true, [&](const engine::GameObject& object) {
    if (!MatchesPath(object, path)) return;
    if (auto transform = object.transformRef()) named.push_back(std::move(transform));
  });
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

#include "app/screen_path.h"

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

bool RememberedScreens::IsShown(const std::string& path) {
  if (const auto it = seen_.find(path); it != seen_.end() && it->second) return it->second->owner().activeInHierarchy();
  const auto found = FindShown<engine::Transform>(path);
  if (found) seen_[path] = found;
  return static_cast<bool>(found);
}

}  // namespace app

#include "app/finger.h"

#include <vector>

#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_transform.h"

namespace app {

namespace {

constexpr int kFingerId = 7;

glm::vec2 Centre(const engine::Button& button) {
  const auto rect = button.owner().transformRef().As<engine::RectTransform>();
  if (!rect) return glm::vec2(-1.0f);
  const auto corners = rect->GetWorldCorners();
  return glm::vec2((corners[0] + corners[2]) * 0.5f);
}

// Whether the object's name is the path's last part and each earlier part names an object above
// it, nearest last.
bool Matches(const engine::GameObject& object, const std::string& path) {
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

}  // namespace

engine::Ref<engine::Button> Finger::Find(const std::string& name) {
  for (const auto& button : engine::FindObjectsOfType<engine::Button>()) {
    if (!Matches(button->owner(), name) || !button->isActiveAndEnabled() || !button->interactable()) continue;
    const engine::Ref<engine::Component> hit = engine::PointerInput::HitTest(Centre(*button));
    if (hit && &hit->owner() == &button->owner()) return button;
  }
  return {};
}

bool Finger::Tap(const std::string& name) {
  const engine::Ref<engine::Button> button = Find(name);
  if (!button) return false;
  const glm::vec2 at = Centre(*button);
  engine::PointerInput::Down(kFingerId, at);
  engine::PointerInput::Up(kFingerId, at);
  return true;
}

}  // namespace app

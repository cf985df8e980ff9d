#include "app/finger.h"

#include "app/screen_path.h"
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

bool Reachable(const engine::Button& button, const std::string& name) {
  if (!button.isActiveAndEnabled() || !button.interactable() || !MatchesPath(button.owner(), name)) return false;
  const engine::Ref<engine::Component> hit = engine::PointerInput::HitTest(Centre(button));
  return hit && &hit->owner() == &button.owner();
}

}  // namespace

engine::Ref<engine::Button> Finger::Find(const std::string& name) {
  for (const auto& button : engine::FindObjectsOfType<engine::Button>()) {
    if (Reachable(*button, name)) return button;
  }
  return {};
}

std::vector<engine::Ref<engine::Button>> Finger::FindAll(const std::string& name) {
  std::vector<engine::Ref<engine::Button>> found;
  for (const auto& button : engine::FindObjectsOfType<engine::Button>()) {
    if (Reachable(*button, name)) found.push_back(button);
  }
  return found;
}

bool Finger::Tap(const std::string& name) {
  const engine::Ref<engine::Button> button = Find(name);
  if (!button) return false;
  Tap(*button);
  return true;
}

void Finger::Tap(const engine::Button& button) {
  const glm::vec2 at = Centre(button);
  engine::PointerInput::Down(kFingerId, at);
  engine::PointerInput::Up(kFingerId, at);
}

}  // namespace app

/*
 * Finds buttons by screen path and presses them through the pointer input. FindAll does the
 * searching: it gathers usable matches, hit-tests their centres in one batch and keeps those the
 * hit lands on. Find takes the first of these, and a tap by name goes through Find.
 */
#include "app/finger.h"

#include "app/screen_path.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_transform.h"

namespace app {

namespace {

constexpr int kFingerId = 7;

// Averages two corners: (100, 50) and (300, 110) give (200, 80). A button without a RectTransform
// gets (-1, -1).
glm::vec2 Centre(const engine::Button& button) {
  const auto rect = button.owner().transformRef().As<engine::RectTransform>();
  if (!rect) return glm::vec2(-1.0f);
  const auto corners = rect->GetWorldCorners();
  return glm::vec2((corners[0] + corners[2]) * 0.5f);
}

}  // namespace

engine::Ref<engine::Button> Finger::Find(const std::string& name) {
  const auto reachable = FindAll(name);
  return reachable.empty() ? engine::Ref<engine::Button>() : reachable.front();
}

std::vector<engine::Ref<engine::Button>> Finger::FindAll(const std::string& name) {
  const ScreenPath path(name);
  std::vector<engine::Ref<engine::Button>> named;
  std::vector<glm::vec2> centres;
  ForEachObject(false, [&](const engine::GameObject& object) {
    if (!path.Matches(object)) return;
    for (auto& button : object.GetComponents<engine::Button>()) {
      if (!button->isActiveAndEnabled() || !button->interactable()) continue;
      // Pushed in step with `named`, so index i means the same button in both lists and in the
      // hits.
      centres.push_back(Centre(*button));
      named.push_back(std::move(button));
    }
  });
  if (named.empty()) return {};
  // Every tap is tried on one look at the screen.
  const std::vector<engine::Ref<engine::Component>> hits = engine::PointerInput::HitTest(centres);
  std::vector<engine::Ref<engine::Button>> reachable;
  for (std::size_t i = 0; i < named.size(); ++i) {
    // Owners are compared because the hit may be another component of the same object.
    if (hits[i] && &hits[i]->owner() == &named[i]->owner()) reachable.push_back(std::move(named[i]));
  }
  return reachable;
}

bool Finger::Tap(const std::string& name) {
  const engine::Ref<engine::Button> button = Find(name);
  if (!button) return false;
  Tap(*button);
  return true;
}

// Does no reachability check.
void Finger::Tap(const engine::Button& button) {
  const glm::vec2 at = Centre(button);
  engine::PointerInput::Down(kFingerId, at);
  engine::PointerInput::Up(kFingerId, at);
}

}  // namespace app

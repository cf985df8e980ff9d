/*
 * Fits root overlay canvases to the screen and lists them in drawing order. Canvases add
 * themselves to a per-runtime list in OnEnable and leave it in OnDisable; RootOverlaysInDrawOrder
 * filters and sorts that list without changing it. Awake and the size and mode setters all end in
 * FitToScreen, which decides for itself whether the canvas is one that covers the screen.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime_module.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// The runtime's canvases that are active and enabled, in the order they were enabled.
class EnabledCanvases : public RuntimeModule {
 public:
  explicit EnabledCanvases(Runtime& /*runtime*/) {}

  static std::vector<Canvas*>& Current() { return Runtime::Current().GetModule<EnabledCanvases>().canvases; }

  std::vector<Canvas*> canvases;
};

// Where an object stands in a search of the loaded scenes: its scene's place among them, then its
// sibling index at every level from its root down. Empty when its scene is not loaded.
std::vector<int> SearchPlace(const GameObject& object, const std::vector<Scene*>& loaded) {
  const auto scene = std::find(loaded.begin(), loaded.end(), object.scene());
  if (scene == loaded.end()) return {};
  std::vector<int> place;
  // The walk climbs from the object to its root, so the place is gathered back to front and
  // reversed at the end. Child 0 of root 2 in loaded scene 1 is pushed as 0, 2, 1 and returned as
  // {1, 2, 0}.
  for (Ref<Transform> at = object.transformRef(); at; at = at->parent()) place.push_back(at->GetSiblingIndex());
  place.push_back(static_cast<int>(scene - loaded.begin()));
  std::reverse(place.begin(), place.end());
  return place;
}

}  // namespace

Ref<Canvas> Canvas::Create(std::string name, glm::vec2 screenSize, const Ref<Transform>& parent) {
  Ref<GameObject> object = GameObject::CreateWith<RectTransform>(std::move(name), parent);
  return object->AddComponent<Canvas>(screenSize);
}

void Canvas::set_screenSize(glm::vec2 size) {
  screenSize_ = size;
  FitToScreen();
}

void Canvas::set_renderMode(CanvasRenderMode mode) {
  renderMode_ = mode;
  FitToScreen();
}

bool Canvas::isRootCanvas() const {
  Ref<Transform> up = transform().parent();
  // The search starts at the parent, so this canvas is not counted. Nothing is cached: the answer
  // follows the current hierarchy.
  return !up || !up->GetComponentInParent<Canvas>();
}

RectTransform& Canvas::rectTransform() const {
  auto* rect = dynamic_cast<RectTransform*>(&transform());
  if (rect == nullptr) throw std::logic_error("canvas '" + name() + "' is not on a RectTransform");
  return *rect;
}

std::vector<Canvas*> Canvas::RootOverlaysInDrawOrder() {
  struct Placed {
    Canvas* canvas;
    std::vector<int> place;
  };
  const std::vector<Scene*> loaded = Runtime::Current().LoadedScenes();
  std::vector<Placed> placed;
  for (Canvas* canvas : EnabledCanvases::Current()) {
    if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas() ||
        canvas->renderMode() != CanvasRenderMode::ScreenSpaceOverlay) {
      continue;
    }
    std::vector<int> place = SearchPlace(canvas->owner(), loaded);
    // An empty place means the canvas's scene is not among the loaded ones, so it is left out.
    if (!place.empty()) placed.push_back({canvas, std::move(place)});
  }
  std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    if (a.canvas->sortingOrder() != b.canvas->sortingOrder()) return a.canvas->sortingOrder() < b.canvas->sortingOrder();
    // Vectors compare element by element and a prefix sorts first, so a parent at {0, 1} comes
    // before its child at {0, 1, 0}.
    return a.place < b.place;
  });
  std::vector<Canvas*> canvases;
  canvases.reserve(placed.size());
  for (const Placed& each : placed) canvases.push_back(each.canvas);
  return canvases;
}

// The list holds raw pointers, so every enable must be paired with a disable before the canvas is
// destroyed.
void Canvas::OnEnable() { EnabledCanvases::Current().push_back(this); }

void Canvas::OnDisable() { std::erase(EnabledCanvases::Current(), this); }

void Canvas::Awake() {
  if (dynamic_cast<RectTransform*>(&transform()) == nullptr) {
    Log::Error("canvas '" + name() + "' needs an object created with a RectTransform");
    return;
  }
  FitToScreen();
}

void Canvas::FitToScreen() {
  // A canvas not yet on an object is skipped here and fitted later by Awake. World-space and
  // nested canvases keep the rectangle they have.
  if (!gameObject() || renderMode_ != CanvasRenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
  auto* rect = dynamic_cast<RectTransform*>(&transform());
  if (rect == nullptr) return;
  // The position set next is that of the pivot: at pivot (0.5, 0.5) a 1080 by 1920 screen puts it
  // at (540, 960).
  rect->set_sizeDelta(screenSize_);
  // World space is screen pixels: the lower-left corner at the origin, no rotation.
  rect->SetPositionAndRotation(glm::vec3(rect->pivot() * screenSize_, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace engine

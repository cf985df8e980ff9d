#include "engine/ui/canvas.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace engine {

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
  return !up || !up->GetComponentInParent<Canvas>();
}

RectTransform& Canvas::rectTransform() const {
  auto* rect = dynamic_cast<RectTransform*>(&transform());
  if (rect == nullptr) throw std::logic_error("canvas '" + name() + "' is not on a RectTransform");
  return *rect;
}

void Canvas::Awake() {
  if (dynamic_cast<RectTransform*>(&transform()) == nullptr) {
    Log::Error("canvas '" + name() + "' needs an object created with a RectTransform");
    return;
  }
  FitToScreen();
}

void Canvas::FitToScreen() {
  if (!gameObject() || renderMode_ != CanvasRenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
  auto* rect = dynamic_cast<RectTransform*>(&transform());
  if (rect == nullptr) return;
  rect->set_sizeDelta(screenSize_);
  // World space is screen pixels: the lower-left corner at the origin, no rotation.
  rect->SetPositionAndRotation(glm::vec3(rect->pivot() * screenSize_, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace engine

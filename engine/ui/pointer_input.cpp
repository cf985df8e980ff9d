#include "engine/ui/pointer_input.h"

#include <map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// The pointers that are down, and where each one goes.
class PointerRoutes : public RuntimeModule {
 public:
  explicit PointerRoutes(Runtime& /*runtime*/) {}

  struct Route {
    Ref<Component> handler;
    std::vector<Ref<Component>> observers;
  };
  std::map<int, Route> routes;
};

PointerHandler* AsHandler(const Ref<Component>& component) {
  return component ? dynamic_cast<PointerHandler*>(component.get()) : nullptr;
}

bool Contains(const GameObject& object, glm::vec2 point) {
  auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
  return rect != nullptr && rect->ContainsWorldPoint(glm::vec3(point, 0.0f));
}

// The objects of the active root overlay canvases in drawing order (bottom first).
std::vector<GameObject*> DrawOrder() {
  std::vector<GameObject*> objects;
  auto visit = [&](auto& self, GameObject& object) -> void {
    if (!object.activeInHierarchy()) return;
    objects.push_back(&object);
    Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) self(self, transform.GetChild(i)->owner());
  };
  for (Canvas* canvas : Canvas::RootOverlaysInDrawOrder()) visit(visit, canvas->owner());
  return objects;
}

// Read off the object's components in place: these run for every element under every press.
Ref<Component> EnabledHandler(const GameObject& object, bool observers) {
  for (const auto& component : object.components()) {
    if (component->IsDestroyed()) continue;
    auto* handler = dynamic_cast<PointerHandler*>(component.get());
    if (handler != nullptr && handler->observesAllPointers() == observers && component->enabled()) return component;
  }
  return {};
}

bool IsHitTarget(const GameObject& object) {
  for (const auto& component : object.components()) {
    if (component->IsDestroyed()) continue;
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (graphic != nullptr && graphic->enabled() && graphic->raycastTarget()) return true;
  }
  return static_cast<bool>(EnabledHandler(object, false));
}

PointerRoutes& Routes() { return Runtime::Current().GetModule<PointerRoutes>(); }

// The handler under the point: the topmost hit target's own or its nearest parent's.
Ref<Component> HitTestIn(const std::vector<GameObject*>& drawOrder, glm::vec2 screenPoint) {
  for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it) {
    GameObject& object = **it;
    if (!IsHitTarget(object) || !Contains(object, screenPoint)) continue;
    for (Ref<GameObject> up = object.Self(); up;
         up = up->transform().parent() ? up->transform().parent()->gameObject() : Ref<GameObject>()) {
      if (auto handler = EnabledHandler(*up, false)) return handler;
    }
    return {};
  }
  return {};
}

}  // namespace

Ref<Component> PointerInput::HitTest(glm::vec2 screenPoint) { return HitTestIn(DrawOrder(), screenPoint); }

void PointerInput::Down(int pointerId, glm::vec2 screenPoint) {
  const std::vector<GameObject*> drawOrder = DrawOrder();
  PointerRoutes::Route route;
  route.handler = HitTestIn(drawOrder, screenPoint);
  for (GameObject* object : drawOrder) {
    auto observer = EnabledHandler(*object, true);
    if (observer && Contains(*object, screenPoint)) route.observers.push_back(observer);
  }
  Routes().routes[pointerId] = route;
  PointerEvent event{pointerId, screenPoint};
  if (auto* handler = AsHandler(route.handler)) handler->OnPointerDown(event);
  for (const auto& observer : route.observers) {
    if (auto* handler = AsHandler(observer)) handler->OnPointerDown(event);
  }
}

void PointerInput::Move(int pointerId, glm::vec2 screenPoint) {
  auto& routes = Routes().routes;
  auto found = routes.find(pointerId);
  if (found == routes.end()) return;
  PointerRoutes::Route route = found->second;  // a handler may lift or add pointers
  PointerEvent event{pointerId, screenPoint};
  if (auto* handler = AsHandler(route.handler)) handler->OnDrag(event);
  for (const auto& observer : route.observers) {
    if (auto* handler = AsHandler(observer)) handler->OnDrag(event);
  }
}

void PointerInput::Up(int pointerId, glm::vec2 screenPoint) {
  auto& routes = Routes().routes;
  auto found = routes.find(pointerId);
  if (found == routes.end()) return;
  PointerRoutes::Route route = found->second;
  routes.erase(found);
  PointerEvent event{pointerId, screenPoint};
  if (auto* handler = AsHandler(route.handler)) {
    handler->OnPointerUp(event);
    if (route.handler && HitTest(screenPoint) == route.handler) handler->OnPointerClick(event);
  }
  for (const auto& observer : route.observers) {
    if (auto* handler = AsHandler(observer)) handler->OnPointerUp(event);
  }
}

}  // namespace engine

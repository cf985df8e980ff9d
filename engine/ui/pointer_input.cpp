#include "engine/ui/pointer_input.h"

#include <map>
#include <optional>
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
  return component ? detail::CastPointer<PointerHandler>(*component) : nullptr;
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
    auto* handler = detail::CastPointer<PointerHandler>(*component);
    if (handler != nullptr && handler->observesAllPointers() == observers && component->enabled()) return component;
  }
  return {};
}

bool IsHitTarget(const GameObject& object) {
  for (const auto& component : object.components()) {
    if (component->IsDestroyed()) continue;
    const auto* graphic = detail::CastPointer<Graphic>(*component);
    if (graphic != nullptr && graphic->enabled() && graphic->raycastTarget()) return true;
  }
  return static_cast<bool>(EnabledHandler(object, false));
}

PointerRoutes& Routes() { return Runtime::Current().GetModule<PointerRoutes>(); }

// One look at the UI as it stands: its elements in drawing order, with what a hit test reads of
// each worked out once, however many points are tested.
class ScreenLook {
 public:
  ScreenLook() : objects_(DrawOrder()), elements_(objects_.size()) {}

  const std::vector<GameObject*>& objects() const { return objects_; }

  bool Contains(std::size_t index, glm::vec2 point) {
    Element& element = elements_[index];
    if (!element.placed) {
      element.placed = true;
      if (const auto* rect = dynamic_cast<const RectTransform*>(&objects_[index]->transform())) {
        element.area = rect->worldArea();
      }
    }
    return element.area && element.area->Contains(glm::vec3(point, 0.0f));
  }

  // The handler under the point: the topmost hit target's own or its nearest parent's.
  Ref<Component> HitTest(glm::vec2 point) {
    for (std::size_t index = objects_.size(); index-- > 0;) {
      if (!IsHitTargetAt(index) || !Contains(index, point)) continue;
      for (Ref<GameObject> up = objects_[index]->Self(); up;
           up = up->transform().parent() ? up->transform().parent()->gameObject() : Ref<GameObject>()) {
        if (auto handler = EnabledHandler(*up, false)) return handler;
      }
      return {};
    }
    return {};
  }

 private:
  struct Element {
    std::optional<bool> hitTarget;
    bool placed = false;
    std::optional<RectTransform::WorldArea> area;
  };

  bool IsHitTargetAt(std::size_t index) {
    Element& element = elements_[index];
    if (!element.hitTarget) element.hitTarget = IsHitTarget(*objects_[index]);
    return *element.hitTarget;
  }

  std::vector<GameObject*> objects_;
  std::vector<Element> elements_;
};

}  // namespace

Ref<Component> PointerInput::HitTest(glm::vec2 screenPoint) { return ScreenLook().HitTest(screenPoint); }

std::vector<Ref<Component>> PointerInput::HitTest(const std::vector<glm::vec2>& screenPoints) {
  ScreenLook look;
  std::vector<Ref<Component>> handlers;
  handlers.reserve(screenPoints.size());
  for (const glm::vec2 point : screenPoints) handlers.push_back(look.HitTest(point));
  return handlers;
}

void PointerInput::Down(int pointerId, glm::vec2 screenPoint) {
  ScreenLook look;
  PointerRoutes::Route route;
  route.handler = look.HitTest(screenPoint);
  for (std::size_t index = 0; index < look.objects().size(); ++index) {
    auto observer = EnabledHandler(*look.objects()[index], true);
    if (observer && look.Contains(index, screenPoint)) route.observers.push_back(observer);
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

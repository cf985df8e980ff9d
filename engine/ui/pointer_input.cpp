#include "engine/ui/pointer_input.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

PointerHandler* AsHandler(const Ref<Component>& component) {
  return component ? detail::CastPointer<PointerHandler>(*component) : nullptr;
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

// Where an element lies on the screen; none for an object without a rectangle.
std::optional<RectTransform::WorldArea> AreaOf(const GameObject& object) {
  if (const auto* rect = dynamic_cast<const RectTransform*>(&object.transform())) return rect->worldArea();
  return std::nullopt;
}

// One look at the UI as it stands: the objects of the active root overlay canvases from the top
// of the drawing down (the reverse of drawing order), gone over only as far as a search needs
// them, with what a hit test reads of each worked out once, however many points are tested.
class ScreenLook {
  struct Element {
    std::optional<bool> hitTarget;
    bool placed = false;
    std::optional<RectTransform::WorldArea> area;
  };
  // An object whose children from `nextChild` down are still to be gone over.
  struct Open {
    GameObject* object;
    int nextChild;
  };

 public:
  // The lists a look fills, kept by the pointer input between looks so that a look makes none; a
  // look made while another is open makes its own.
  struct Buffers {
    std::vector<Open> open;
    std::vector<GameObject*> objects;
    std::vector<Element> elements;
  };

  ScreenLook();
  ~ScreenLook();
  ScreenLook(const ScreenLook&) = delete;
  ScreenLook& operator=(const ScreenLook&) = delete;

  // Whether there is an object `rank` places from the top (0: the topmost).
  bool Reaches(std::size_t rank) {
    while (look_.objects.size() <= rank) {
      if (!TakeNext()) return false;
    }
    return true;
  }
  // The root canvases it looks at, in drawing order.
  const std::vector<Canvas*>& canvases() const { return canvases_; }

  bool Contains(std::size_t rank, glm::vec2 point) {
    Element& element = look_.elements[rank];
    if (!element.placed) {
      element.placed = true;
      element.area = AreaOf(*look_.objects[rank]);
    }
    return element.area && element.area->Contains(glm::vec3(point, 0.0f));
  }

  // The handler under the point: the topmost hit target's own or its nearest parent's.
  Ref<Component> HitTest(glm::vec2 point) {
    for (std::size_t rank = 0; Reaches(rank); ++rank) {
      if (!IsHitTargetAt(rank) || !Contains(rank, point)) continue;
      for (Ref<GameObject> up = look_.objects[rank]->Self(); up;
           up = up->transform().parent() ? up->transform().parent()->gameObject() : Ref<GameObject>()) {
        if (auto handler = EnabledHandler(*up, false)) return handler;
      }
      return {};
    }
    return {};
  }

 private:
  // Drawing order is each object before its children, in order, canvas after canvas; read from
  // the top, an object comes after its children, last child first. Inactive subtrees are not drawn.
  bool TakeNext() {
    for (;;) {
      if (look_.open.empty()) {
        if (canvasesLeft_ == 0) return false;
        OpenIfShown(canvases_[--canvasesLeft_]->owner());
        continue;
      }
      Open& top = look_.open.back();
      if (top.nextChild >= 0) {
        GameObject& child = top.object->transform().GetChild(top.nextChild--)->owner();
        OpenIfShown(child);
        continue;
      }
      look_.objects.push_back(top.object);
      look_.elements.emplace_back();
      look_.open.pop_back();
      return true;
    }
  }
  void OpenIfShown(GameObject& object) {
    if (object.activeInHierarchy()) look_.open.push_back({&object, object.transform().childCount() - 1});
  }

  bool IsHitTargetAt(std::size_t rank) {
    Element& element = look_.elements[rank];
    if (!element.hitTarget) element.hitTarget = IsHitTarget(*look_.objects[rank]);
    return *element.hitTarget;
  }

  std::vector<Canvas*> canvases_;
  std::size_t canvasesLeft_;
  Buffers& kept_;
  Buffers look_;
};

// The pointers that are down, and where each one goes.
class PointerRoutes : public RuntimeModule {
 public:
  explicit PointerRoutes(Runtime& /*runtime*/) {}

  struct Route {
    Ref<Component> handler;
    std::vector<Ref<Component>> observers;
  };
  std::map<int, Route> routes;
  ScreenLook::Buffers lookBuffers;
};

PointerRoutes& Routes() { return Runtime::Current().GetModule<PointerRoutes>(); }

ScreenLook::ScreenLook()
    : canvases_(Canvas::RootOverlaysInDrawOrder()), canvasesLeft_(canvases_.size()), kept_(Routes().lookBuffers) {
  std::swap(look_, kept_);
}

ScreenLook::~ScreenLook() {
  look_.open.clear();
  look_.objects.clear();
  look_.elements.clear();
  std::swap(look_, kept_);
}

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
  // Gestures in drawing order (the look's objects from the bottom up), each canvas's shown
  // objects walked in place: only a gesture's rectangle is read.
  for (const Canvas* canvas : look.canvases()) {
    canvas->owner().ForEachInSubtree(false, [&](const GameObject& object) {
      auto observer = EnabledHandler(object, true);
      if (!observer) return;
      const auto area = AreaOf(object);
      if (area && area->Contains(glm::vec3(screenPoint, 0.0f))) route.observers.push_back(std::move(observer));
    });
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

#pragma once

#include <glm/glm.hpp>

namespace engine {

// One pointer (a finger) at a point in screen pixels, origin at the lower-left corner.
struct PointerEvent {
  int pointerId = 0;
  glm::vec2 position{0.0f};
};

// Implemented by UI components that react to pointers. PointerInput routes a pointer to the
// topmost handler under it, which keeps it until it lifts (OnDrag, OnPointerUp); OnPointerClick
// follows OnPointerUp when the pointer lifts inside the handler's rectangle. Tests may call these
// directly, with the same effect.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

  // A gesture (a pinch) sees every pointer that goes down inside its rectangle, beside the
  // handler the pointer is routed to, and is never hit itself.
  virtual bool observesAllPointers() const { return false; }
};

}  // namespace engine

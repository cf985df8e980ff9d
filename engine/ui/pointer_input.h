#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

// Touch input for the UI of the current runtime, fed by the window (or a test) in screen pixels,
// origin at the lower-left corner.
//
// A pointer that goes down is routed to the topmost element under it on the active root overlay
// canvases (higher sortingOrder first, then later in hierarchy order): an element is hit when its
// rectangle holds the point and it has an enabled Graphic that is a raycast target, or an enabled
// PointerHandler. The pointer then belongs to the nearest PointerHandler on that element or above
// it (none: the element only blocks), which gets OnDrag for every move and OnPointerUp when it
// lifts, followed by OnPointerClick when it lifts over the same handler. Gestures
// (observesAllPointers) get every pointer that goes down inside their rectangle as well.
// World-space canvases take no pointers.
class PointerInput {
 public:
  static void Down(int pointerId, glm::vec2 screenPoint);
  static void Move(int pointerId, glm::vec2 screenPoint);
  static void Up(int pointerId, glm::vec2 screenPoint);

  // The handler a pointer going down at this point would be routed to, or none.
  static Ref<Component> HitTest(glm::vec2 screenPoint);
  // The same for each of several points, at one look at the screen.
  static std::vector<Ref<Component>> HitTest(const std::vector<glm::vec2>& screenPoints);
};

}  // namespace engine

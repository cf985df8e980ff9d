/*
 * Pins a UI element to a world point by turning the point into viewport coordinates and using them
 * for both anchors.
 */
#include "engine/ui/screen_placement.h"

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {

glm::vec3 PlaceAtWorldPoint(RectTransform& rect, const Camera& camera, const glm::vec3& worldPoint,
                            const glm::vec3& offset) {
  glm::vec3 viewport = camera.WorldToViewportPoint(worldPoint);
  // Drops the depth z; only x and y place the element.
  glm::vec2 anchor(viewport);
  rect.set_anchorMin(anchor);
  rect.set_anchorMax(anchor);
  rect.set_anchoredPosition3D(offset);
  return viewport;
}

}  // namespace engine

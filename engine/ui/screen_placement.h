#pragma once

#include <glm/glm.hpp>

namespace engine {

class Camera;
class RectTransform;

// Places a UI element over a world point as a camera sees it (a bar or a number over a fighter):
// both anchors go to the camera's viewport point of `worldPoint`, so the element's pivot sits at
// that fraction of its parent's rectangle (of the screen, for a full-screen parent), and
// anchoredPosition3D becomes `offset`. Returns the viewport point; its z is the depth in front of
// the camera, negative behind it, for callers that hide what is behind.
glm::vec3 PlaceAtWorldPoint(RectTransform& rect, const Camera& camera, const glm::vec3& worldPoint,
                            const glm::vec3& offset = glm::vec3(0.0f));

}  // namespace engine

/*
 * Derives the view matrix from the camera's position and rotation and the projection from its
 * lens, to be combined as projection times view.
 */
#include "engine/present/view_projection.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {

glm::mat4 ViewMatrix(const Camera& camera) {
  const Transform& placement = camera.transform();
  // The shift to the camera's position applies first, then the inverse rotation; the transform's
  // scale plays no part.
  return glm::mat4_cast(glm::inverse(placement.rotation())) * glm::translate(glm::mat4(1.0f), -placement.position());
}

glm::mat4 ProjectionMatrix(const Camera& camera) {
  const float halfHeight = std::tan(glm::radians(camera.fieldOfView()) * 0.5f);
  const float halfWidth = halfHeight * camera.aspect();
  const float n = camera.nearClipPlane();
  const float f = camera.farClipPlane();
  // Depth grows along +z (the camera looks down its forward axis), so w is +z.
  glm::mat4 projection(0.0f);
  projection[0][0] = 1.0f / halfWidth;
  projection[1][1] = 1.0f / halfHeight;
  // Together with the -2fn / (f - n) term this maps near to -1 and far to 1. With n = 1 and f = 3
  // the terms are 2 and -3: depth 1 gives (2 - 3) / 1 = -1, depth 3 gives (6 - 3) / 3 = 1.
  projection[2][2] = (f + n) / (f - n);
  projection[2][3] = 1.0f;
  projection[3][2] = -2.0f * f * n / (f - n);
  return projection;
}

}  // namespace engine

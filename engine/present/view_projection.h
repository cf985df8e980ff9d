#pragma once

#include <glm/glm.hpp>

namespace engine {

class Camera;

// The camera's matrices for OpenGL: world to the camera's own axes (x right, y up, z forward),
// then to clip space with the camera's vertical field of view, aspect and clip planes. A point
// lands where Camera::WorldToViewportPoint places it.
glm::mat4 ViewMatrix(const Camera& camera);
glm::mat4 ProjectionMatrix(const Camera& camera);

}  // namespace engine

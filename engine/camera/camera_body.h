#pragma once

#include <glm/glm.hpp>

namespace engine {

class Transform;

// The part of a virtual camera that positions it relative to its follow target. A component on
// the virtual camera's object implements it (OrbitalFollow).
class CameraBody {
 public:
  virtual ~CameraBody() = default;

  // Where the camera goes this frame, from where it is; `snap` asks for the exact place with no
  // damping (the first frame, a cut).
  virtual glm::vec3 Place(const glm::vec3& current, const Transform& follow, float deltaTime, bool snap) const = 0;
};

}  // namespace engine

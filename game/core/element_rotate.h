#pragma once

#include <glm/glm.hpp>

#include "engine/core/engine.h"

namespace ProjectUtils {

// Turns its object about its own axes by rotateAmount degrees per second of game time.
class ElementRotate : public engine::Component {
 public:
  glm::vec3 rotateAmount{0.0f};

 protected:
  void Update() override { transform().Rotate(rotateAmount * engine::Time::deltaTime(), engine::Space::Self); }
};

}  // namespace ProjectUtils

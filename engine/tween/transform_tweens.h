#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace engine {

// Tweens of a transform's placement, from where it is when the tween starts. The transform is
// the tween's target: destroying its object ends the tween silently.
Tween TweenPosition(const Ref<Transform>& transform, const glm::vec3& end, double duration);
Tween TweenLocalPosition(const Ref<Transform>& transform, const glm::vec3& end, double duration);
Tween TweenLocalScale(const Ref<Transform>& transform, const glm::vec3& end, double duration);
// World rotation to Euler angles in degrees (the convention of engine/core/math.h), along the
// shortest arc from the start rotation (350 to 10 degrees passes through 0, not 180).
Tween TweenRotation(const Ref<Transform>& transform, const glm::vec3& endEulerDegrees, double duration);

}  // namespace engine

/*
 * Builds tweens that move, scale or turn a transform. Each public function picks a getter, a
 * setter and an interpolation, and Start wraps them in a ValueTrack and hands it to the current
 * runtime's TweenRunner. Nothing is read from or written to the transform here; the track does
 * that through the two callbacks as the runner steps it.
 */
#include "engine/tween/transform_tweens.h"

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tween_track.h"

namespace engine {

namespace {

glm::vec3 MixVec3(const glm::vec3& from, const glm::vec3& to, double eased) {
  return glm::mix(from, to, static_cast<float>(eased));
}

// glm::slerp turns the shorter way round.
glm::quat SlerpQuat(const glm::quat& from, const glm::quat& to, double eased) {
  // The weight is narrowed to float, since glm wants it in the quaternion's own component type.
  return glm::slerp(from, to, static_cast<float>(eased));
}

template <class T>
Tween Start(const Ref<Transform>& transform, T (Transform::*get)() const, void (Transform::*set)(const T&),
            T end, double duration, typename ValueTrack<T>::Interpolate interpolate) {
  // The runner calls these only while the transform is alive.
  Transform* raw = transform.get();
  // The callbacks capture a raw pointer, so the track itself does not keep the transform alive.
  auto track = std::make_unique<ValueTrack<T>>([raw, get] { return (raw->*get)(); },
                                               [raw, set](T value) { (raw->*set)(value); }, end, interpolate);
  // Passing the transform as target is what lets the tween end with it, and so what keeps `raw`
  // from being used after destruction.
  return Runtime::Current().GetModule<TweenRunner>().Add(std::move(track), duration, transform);
}

}  // namespace

Tween TweenPosition(const Ref<Transform>& transform, const glm::vec3& end, double duration) {
  return Start<glm::vec3>(transform, &Transform::position, &Transform::set_position, end, duration, &MixVec3);
}

Tween TweenLocalPosition(const Ref<Transform>& transform, const glm::vec3& end, double duration) {
  return Start<glm::vec3>(transform, &Transform::localPosition, &Transform::set_localPosition, end, duration,
                          &MixVec3);
}

Tween TweenLocalScale(const Ref<Transform>& transform, const glm::vec3& end, double duration) {
  return Start<glm::vec3>(transform, &Transform::localScale, &Transform::set_localScale, end, duration, &MixVec3);
}

Tween TweenRotation(const Ref<Transform>& transform, const glm::vec3& endEulerDegrees, double duration) {
  // The angles become a quaternion once, at creation, so whole turns are lost: an end of 370
  // degrees about one axis is the same rotation as 10.
  return Start<glm::quat>(transform, &Transform::rotation, &Transform::set_rotation,
                          math::Euler(endEulerDegrees), duration, &SlerpQuat);
}

}  // namespace engine

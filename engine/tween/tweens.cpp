/*
 * Turns getter, setter and end value into a ValueTrack and hands it to the current runtime's
 * TweenRunner. The four public functions differ only in value type and in where the start value
 * comes from; all of them pass through Start, which needs a current runtime.
 */
#include "engine/tween/tweens.h"

#include <memory>

#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tween_track.h"

namespace engine {

namespace {

float LerpFloat(const float& from, const float& to, double eased) {
  return static_cast<float>(from + (static_cast<double>(to) - from) * eased);
}

// Widening `to` to double keeps the subtraction from overflowing int when the ends are far apart.
// From 0 to 5 at 0.5 gives 2.5, which rounds to 2.
int LerpInt(const int& from, const int& to, double eased) {
  return math::RoundToInt(static_cast<float>(from + (static_cast<double>(to) - from) * eased));
}

template <class T>
Tween Start(std::function<T()> start, std::function<void(T)> set, T end, double duration,
            typename ValueTrack<T>::Interpolate interpolate, const Ref<Object>& target) {
  return Runtime::Current().GetModule<TweenRunner>().Add(
      std::make_unique<ValueTrack<T>>(std::move(start), std::move(set), end, interpolate), duration, target);
}

}  // namespace

Tween TweenTo(std::function<float()> get, std::function<void(float)> set, float end, double duration,
              const Ref<Object>& target) {
  return Start<float>(std::move(get), std::move(set), end, duration, &LerpFloat, target);
}

Tween TweenToInt(std::function<int()> get, std::function<void(int)> set, int end, double duration,
                 const Ref<Object>& target) {
  return Start<int>(std::move(get), std::move(set), end, duration, &LerpInt, target);
}

Tween TweenFloat(float from, float to, double duration, std::function<void(float)> onValue,
                 const Ref<Object>& target) {
  // A fixed start is wrapped as a getter returning the captured `from`, so the track's Begin works
  // the same for both kinds of tween.
  return Start<float>([from] { return from; }, std::move(onValue), to, duration, &LerpFloat, target);
}

Tween TweenInt(int from, int to, double duration, std::function<void(int)> onValue, const Ref<Object>& target) {
  return Start<int>([from] { return from; }, std::move(onValue), to, duration, &LerpInt, target);
}

}  // namespace engine

#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace engine {

// Tweens of plain values on the current runtime's TweenRunner. Each returns the tween's handle;
// chain settings on it: TweenTo(get, set, 1.0f, 0.3).SetEase(Ease::Linear).OnComplete(done).
// `target`, when given, is the object the tween belongs to: it ends silently when that object
// is destroyed. Int values are the interpolated value rounded half to even.

// A property through its getter (read when the tween starts) and setter.
Tween TweenTo(std::function<float()> get, std::function<void(float)> set, float end, double duration,
              const Ref<Object>& target = {});
Tween TweenToInt(std::function<int()> get, std::function<void(int)> set, int end, double duration,
                 const Ref<Object>& target = {});

// A value from `from` to `to`, each step's value handed to `onValue`.
Tween TweenFloat(float from, float to, double duration, std::function<void(float)> onValue,
                 const Ref<Object>& target = {});
Tween TweenInt(int from, int to, double duration, std::function<void(int)> onValue,
               const Ref<Object>& target = {});

}  // namespace engine

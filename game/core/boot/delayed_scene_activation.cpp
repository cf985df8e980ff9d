/*
 * Starts one separate delay task per configured entry, none waiting for another, and switches the
 * entry's object on when its time is up.
 */
#include "game/core/boot/delayed_scene_activation.h"

#include <cmath>

int DelayedSceneActivation::DelayMilliseconds(float delayedDuration) {
  const float milliseconds = delayedDuration * 1000.0f;
  // With the default rounding mode 0.0625 s gives exactly 62.5, which goes to the even 62.
  return static_cast<int>(std::nearbyint(milliseconds));
}

void DelayedSceneActivation::Start() {
  for (const DelayInfo& info : delayInfos) ActivateLater(info).Forget();
}

void DelayedSceneActivation::RemapReferences(const engine::ReferenceMap& map) {
  for (DelayInfo& info : delayInfos) map.Remap(info.objectToDelay);
}

// The entry is taken by value, so the task keeps its own copy across the wait whatever happens to
// delayInfos.
engine::Task<> DelayedSceneActivation::ActivateLater(DelayInfo info) {
  co_await engine::Async::Delay(DelayMilliseconds(info.delayedDuration));
  info.objectToDelay->SetActive(true);
}

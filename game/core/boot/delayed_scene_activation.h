#pragma once

#include <vector>

#include "engine/core/engine.h"

// One object to activate, `delayedDuration` seconds of scaled time after the start.
struct DelayInfo {
  float delayedDuration = 0.2f;
  engine::Ref<engine::GameObject> objectToDelay;
};

// Activates objects after delays, all counted side by side from its start. A delay that fails
// (no object) ends alone, with the error in the log.
class DelayedSceneActivation : public engine::Component {
 public:
  std::vector<DelayInfo> delayInfos;

  // The delay in whole milliseconds: the product taken in single precision, rounded to the
  // nearest, a half to the even neighbour.
  static int DelayMilliseconds(float delayedDuration);

 protected:
  void Start() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  static engine::Task<> ActivateLater(DelayInfo info);
};

#pragma once

#include <map>
#include <optional>

#include "engine/core/runtime.h"
#include "platform/ads/mediation_sdk.h"

namespace app {

// Plays the ad networks behind the mediation SDK stand-in, so a headless run serves ads as a
// phone online would: the SDK starts on the frame after it is asked, every load is answered half
// a second later, and a full-screen ad asked to show opens at once and covers the game for three
// seconds, during which the app is in the background (paused, not stepped), as on a phone; then
// it pays its reward when it is a rewarded one, closes, and the app comes back.
class SimulatedAdNetwork {
 public:
  // Each frame of the device; true while a full-screen ad covers the game (do not step it).
  bool Update(engine::Runtime& runtime);

 private:
  static constexpr int kLoadFrames = 30;
  static constexpr int kWatchFrames = 180;

  bool initialized_ = false;
  std::map<platform::AdFormat, int> loadingFrames_;
  std::optional<platform::AdFormat> covering_;
  int coveredFrames_ = 0;
};

}  // namespace app

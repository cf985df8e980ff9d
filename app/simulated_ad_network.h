#pragma once

#include <map>
#include <optional>

#include "platform/ads/mediation_sdk.h"

namespace app {

// Plays the ad networks behind the mediation SDK stand-in, so a headless run serves ads as a
// phone online would: the SDK starts on the frame after it is asked, every load is answered
// half a second later, and a full-screen ad asked to show opens at once, pays its reward when it
// is a rewarded one, and is closed three seconds later. Times are unscaled, so a slowed game
// clock does not keep an ad open.
class SimulatedAdNetwork {
 public:
  void Update(double unscaledNow);

  int shownCount(platform::AdFormat format) const;

 private:
  struct Progress {
    std::optional<double> loadingSince;
    std::optional<double> showingSince;
    int shown = 0;
  };

  bool initialized_ = false;
  std::map<platform::AdFormat, Progress> progress_;
};

}  // namespace app

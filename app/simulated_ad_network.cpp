/*
 * Answers the SDK's start and load requests frame by frame and carries one full-screen ad at a
 * time from display to close, with the application paused in between.
 */
#include "app/simulated_ad_network.h"

namespace app {

namespace {

using platform::AdFormat;

constexpr AdFormat kFormats[] = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen, AdFormat::Banner,
                                 AdFormat::Mrec};

bool FullScreen(AdFormat format) { return format != AdFormat::Banner && format != AdFormat::Mrec; }

}  // namespace

bool SimulatedAdNetwork::Update(engine::Runtime& runtime) {
  platform::MediationSdk& sdk = platform::MediationSdk::Current();
  if (covering_) {
    // The opening call and the next 179 return true; the one after closes the ad, so the game
    // misses 180 frames.
    if (++coveredFrames_ < kWatchFrames) return true;
    const AdFormat format = *covering_;
    covering_.reset();
    if (format == AdFormat::Rewarded) sdk.GrantReward();
    sdk.Hide(format);
    runtime.SetApplicationPaused(false);
    return false;
  }
  if (!initialized_ && sdk.initializeRequested()) {
    initialized_ = true;
    sdk.FinishInitialization();
  }
  for (AdFormat format : kFormats) {
    const platform::AdSlot& slot = sdk.slot(format);
    int& loading = loadingFrames_[format];
    loading = slot.loading ? loading + 1 : 0;
    // The 31st update in a row that sees the slot loading answers it.
    if (loading > kLoadFrames) {
      loading = 0;
      sdk.LoadSucceeds(format);
    }
    if (FullScreen(format) && slot.showing && !covering_) {
      covering_ = format;
      coveredFrames_ = 0;
      sdk.Display(format);
      runtime.SetApplicationPaused(true);
    }
  }
  return covering_.has_value();
}

}  // namespace app

#include "app/simulated_ad_network.h"

namespace app {

namespace {

using platform::AdFormat;

constexpr double kLoadSeconds = 0.5;
constexpr double kWatchSeconds = 3.0;
constexpr AdFormat kFormats[] = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen, AdFormat::Banner,
                                 AdFormat::Mrec};

bool FullScreen(AdFormat format) { return format != AdFormat::Banner && format != AdFormat::Mrec; }

}  // namespace

void SimulatedAdNetwork::Update(double unscaledNow) {
  platform::MediationSdk& sdk = platform::MediationSdk::Current();
  if (!initialized_ && sdk.initializeRequested()) {
    initialized_ = true;
    sdk.FinishInitialization();
  }
  for (AdFormat format : kFormats) {
    const platform::AdSlot& slot = sdk.slot(format);
    Progress& progress = progress_[format];
    if (!slot.loading) {
      progress.loadingSince.reset();
    } else if (!progress.loadingSince) {
      progress.loadingSince = unscaledNow;
    } else if (unscaledNow - *progress.loadingSince >= kLoadSeconds) {
      progress.loadingSince.reset();
      sdk.LoadSucceeds(format);
    }

    if (!FullScreen(format) || !slot.showing) {
      progress.showingSince.reset();
    } else if (!progress.showingSince) {
      progress.showingSince = unscaledNow;
      ++progress.shown;
      sdk.Display(format);
    } else if (unscaledNow - *progress.showingSince >= kWatchSeconds) {
      progress.showingSince.reset();
      if (format == AdFormat::Rewarded) sdk.GrantReward();
      sdk.Hide(format);
    }
  }
}

int SimulatedAdNetwork::shownCount(platform::AdFormat format) const {
  auto it = progress_.find(format);
  return it == progress_.end() ? 0 : it->second.shown;
}

}  // namespace app

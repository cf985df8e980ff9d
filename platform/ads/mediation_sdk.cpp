/*
 * Keeps the game's ad requests in memory and lets tests play the ad network's answers. Game calls
 * update the one AdSlot of their format and add a line to the call log; the load and show answers
 * check that slot, change it and then raise the format's event. A full-screen ad runs through
 * Load, LoadSucceeds, Show, Display and Hide, and an answer without its matching request throws
 * std::logic_error. Current() returns the installed SDK, or else one instance shared by the
 * process.
 */
#include "platform/ads/mediation_sdk.h"

#include <sstream>
#include <stdexcept>

namespace platform {

// The texts complete the logged call names: "Load" and "RewardedAd" give "LoadRewardedAd(unit)",
// like the public method. A value outside the enum gives "?".
const char* ToString(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "RewardedAd";
    case AdFormat::AppOpen: return "AppOpenAd";
    case AdFormat::Banner: return "Banner";
    case AdFormat::Mrec: return "MRec";
  }
  return "?";
}

const char* ToString(AdViewPosition position) {
  switch (position) {
    case AdViewPosition::TopCenter: return "TopCenter";
    case AdViewPosition::BottomCenter: return "BottomCenter";
    case AdViewPosition::Centered: return "Centered";
  }
  return "?";
}

// Returns the pointer itself by reference, so ScopedMediationSdk can replace and restore it. It is
// null until an SDK is installed.
MediationSdk*& MediationSdk::Installed() {
  static MediationSdk* installed = nullptr;
  return installed;
}

MediationSdk& MediationSdk::Current() {
  static MediationSdk processSdk;
  MediationSdk* installed = Installed();
  return installed ? *installed : processSdk;
}

void MediationSdk::SetSdkKey(const std::string& key) {
  sdkKey_ = key;
  Record("SetSdkKey");
}

void MediationSdk::InitializeSdk() {
  initializeRequested_ = true;
  Record("InitializeSdk");
}

// A slot holds one unit, so a new load replaces the former one. Two loads before an answer count
// as 2 requests but leave one pending load, which a single answer settles.
void MediationSdk::Load(AdFormat format, const std::string& adUnit) {
  AdSlot& slot = slots_.at(format);
  slot.adUnit = adUnit;
  ++slot.loadRequests;
  slot.loading = true;
  Record(std::string("Load") + ToString(format) + "(" + adUnit + ")");
}

bool MediationSdk::IsReady(AdFormat format, const std::string& adUnit) const {
  const AdSlot& slot = slots_.at(format);
  // The unit must match too: after a load of "a" succeeds, asking about "b" gives false.
  return slot.ready && slot.adUnit == adUnit;
}

// The request is counted and logged even when no ad is ready, but only a ready ad of this unit
// becomes showing. No event is raised here; that waits for Display or DisplayFails.
void MediationSdk::Show(AdFormat format, const std::string& adUnit, const std::optional<std::string>& placement,
                        const std::optional<std::string>& customData) {
  AdSlot& slot = slots_.at(format);
  ++slot.showRequests;
  if (slot.ready && slot.adUnit == adUnit) slot.showing = true;
  std::string call = std::string("Show") + ToString(format) + "(" + adUnit;
  // An absent option leaves no trace in the log, while an empty string still writes its label.
  // With both given, the line reads "ShowInterstitial(u, placement p, custom data c)".
  if (placement) call += ", placement " + *placement;
  if (customData) call += ", custom data " + *customData;
  Record(call + ")");
}

void MediationSdk::CreateView(AdFormat format, const std::string& adUnit, AdViewPosition position) {
  AdSlot& slot = slots_.at(format);
  slot.adUnit = adUnit;
  slot.created = true;
  slot.position = position;
  // Creation counts as a load request, so LoadSucceeds or LoadFails can answer it without a
  // separate Load call.
  ++slot.loadRequests;
  slot.loading = true;
  Record(std::string("Create") + ToString(format) + "(" + adUnit + ", " + ToString(position) + ")");
}

void MediationSdk::SetBannerExtraParameter(const std::string& adUnit, const std::string& key,
                                           const std::string& value) {
  // The unit goes into the log alone: the parameters belong to the one banner slot, and setting a
  // key again replaces its value.
  slots_.at(AdFormat::Banner).extraParameters[key] = value;
  Record("SetBannerExtraParameter(" + adUnit + ", " + key + ", " + value + ")");
}

void MediationSdk::SetBannerBackgroundColor(const std::string& adUnit, const engine::Color& color) {
  slots_.at(AdFormat::Banner).backgroundColor = color;
  std::ostringstream call;
  call << "SetBannerBackgroundColor(" << adUnit << ", " << color.r << " " << color.g << " " << color.b << " "
       << color.a << ")";
  Record(call.str());
}

void MediationSdk::SetViewVisible(AdFormat format, const std::string& adUnit, bool visible) {
  AdSlot& slot = slots_.at(format);
  // A view that was never created has nothing to show.
  if (slot.created && slot.adUnit == adUnit) slot.visible = visible;
  // Logged even when the slot ignored the call, so the log shows what the game asked for, not what
  // took effect.
  Record(std::string(visible ? "Show" : "Hide") + ToString(format) + "(" + adUnit + ")");
}

void MediationSdk::FinishInitialization() {
  if (!initializeRequested_) throw std::logic_error("the SDK was not asked to initialise");
  sdkInitialized.Raise();
}

// Fills in a missing unit and keeps a given one: an empty identifier becomes the slot's unit, "x"
// stays "x".
AdInfo MediationSdk::InfoFor(AdFormat format, AdInfo info) const {
  if (info.adUnitIdentifier.empty()) info.adUnitIdentifier = slots_.at(format).adUnit;
  return info;
}

void MediationSdk::LoadSucceeds(AdFormat format, AdInfo info) {
  AdSlot& slot = slots_.at(format);
  if (!slot.loading) throw std::logic_error(std::string("no load of ") + ToString(format) + " is pending");
  // Cleared before the event, so a handler may ask for the next load at once; clearing it
  // afterwards would wipe out that new request.
  slot.loading = false;
  // Ad views do not become ready, because they appear through SetViewVisible and not through Show.
  if (format != AdFormat::Banner && format != AdFormat::Mrec) slot.ready = true;
  events(format).loaded.Raise(slot.adUnit, InfoFor(format, std::move(info)));
}

void MediationSdk::LoadFails(AdFormat format, AdErrorInfo error) {
  AdSlot& slot = slots_.at(format);
  if (!slot.loading) throw std::logic_error(std::string("no load of ") + ToString(format) + " is pending");
  // As with a success, the state is settled before the event, so a handler can retry the load
  // immediately.
  slot.loading = false;
  slot.ready = false;
  events(format).loadFailed.Raise(slot.adUnit, error);
}

// The common precondition of Display, DisplayFails, Hide and GrantReward. `what` names the caller
// in the error, as in "Display: no RewardedAd was asked to show while ready".
AdSlot& MediationSdk::ShowingSlot(AdFormat format, const char* what) {
  AdSlot& slot = slots_.at(format);
  if (!slot.showing) {
    throw std::logic_error(std::string(what) + ": no " + ToString(format) + " was asked to show while ready");
  }
  return slot;
}

void MediationSdk::Display(AdFormat format) {
  AdSlot& slot = ShowingSlot(format, "Display");
  // The loaded ad is used up, so another show needs a new load. `showing` stays true, since
  // GrantReward and Hide still depend on it.
  slot.ready = false;
  events(format).displayed.Raise(slot.adUnit, InfoFor(format, {}));
}

void MediationSdk::DisplayFails(AdFormat format, AdErrorInfo error) {
  AdSlot& slot = ShowingSlot(format, "DisplayFails");
  slot.ready = false;
  // A failed display ends the showing here; a Hide after it would throw.
  slot.showing = false;
  events(format).displayFailed.Raise(slot.adUnit, error, InfoFor(format, {}));
}

// Does not ask for a showing ad, because banners and MRECs can be clicked and never pass through
// Show.
void MediationSdk::Click(AdFormat format) {
  const AdSlot& slot = slots_.at(format);
  events(format).clicked.Raise(slot.adUnit, InfoFor(format, {}));
}

void MediationSdk::Hide(AdFormat format) {
  AdSlot& slot = ShowingSlot(format, "Hide");
  // From here on GrantReward throws, so a test has to grant the reward before it hides the ad.
  slot.showing = false;
  events(format).hidden.Raise(slot.adUnit, InfoFor(format, {}));
}

void MediationSdk::GrantReward(AdReward reward) {
  AdSlot& slot = ShowingSlot(AdFormat::Rewarded, "GrantReward");
  events(AdFormat::Rewarded).receivedReward.Raise(slot.adUnit, reward, InfoFor(AdFormat::Rewarded, {}));
}

void MediationSdk::PayRevenue(AdFormat format, AdInfo info) {
  const AdSlot& slot = slots_.at(format);
  events(format).revenuePaid.Raise(slot.adUnit, InfoFor(format, std::move(info)));
}

// The initialiser saves the current pointer before the body replaces it. Scopes can be nested if
// they end in reverse order, each one restoring what it found.
ScopedMediationSdk::ScopedMediationSdk() : previous_(MediationSdk::Installed()) { MediationSdk::Installed() = &sdk_; }

// The body runs before sdk_ is destroyed, so the installed pointer has left this SDK by the time
// it goes.
ScopedMediationSdk::~ScopedMediationSdk() { MediationSdk::Installed() = previous_; }

}  // namespace platform

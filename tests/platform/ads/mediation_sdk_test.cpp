/*
 * Plays both sides of the ad SDK: the game's requests, such as LoadInterstitial and
 * ShowInterstitial, and the ad network's answers, scripted with calls such as LoadSucceeds and
 * Display. Each test works on its own ScopedMediationSdk. An answer is accepted only after the
 * request it belongs to, so the order is load, LoadSucceeds, show, Display.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ads/mediation_sdk.h"

namespace {

using platform::AdFormat;
using platform::AdInfo;

TEST(MediationSdkTest, AnAdIsReadyOnlyForItsUnitAndOnlyUntilItIsShown) {
  platform::ScopedMediationSdk sdk;
  std::vector<std::string> loaded;
  sdk->events(AdFormat::Interstitial).loaded.Subscribe([&](const std::string& unit, const AdInfo& info) {
    loaded.push_back(unit + "/" + info.adUnitIdentifier + "/" + info.networkName);
  });

  sdk->LoadInterstitial("unit-a");
  EXPECT_FALSE(sdk->IsInterstitialReady("unit-a"));
  // The scripted info leaves the unit empty, and the SDK fills it from the pending load. That is
  // why the event reports "unit-a" twice, as its argument and as adUnitIdentifier.
  sdk->LoadSucceeds(AdFormat::Interstitial, {"", "NetworkN", "", 0.0});
  EXPECT_EQ(loaded, std::vector<std::string>{"unit-a/unit-a/NetworkN"});
  EXPECT_TRUE(sdk->IsInterstitialReady("unit-a"));
  EXPECT_FALSE(sdk->IsInterstitialReady("unit-b"));

  sdk->ShowInterstitial("unit-a");
  sdk->Display(AdFormat::Interstitial);
  EXPECT_FALSE(sdk->IsInterstitialReady("unit-a"));
  // The log holds the game's requests only: the scripted answers and the readiness queries leave
  // no entry.
  EXPECT_EQ(sdk->calls(), (std::vector<std::string>{"LoadInterstitial(unit-a)", "ShowInterstitial(unit-a)"}));
}

TEST(MediationSdkTest, ScriptingWhatTheGameNeverAskedForIsATestError) {
  platform::ScopedMediationSdk sdk;
  EXPECT_THROW(sdk->LoadSucceeds(AdFormat::Rewarded), std::logic_error);  // no load pending
  EXPECT_THROW(sdk->FinishInitialization(), std::logic_error);            // never initialised

  sdk->LoadRewardedAd("unit");
  sdk->ShowRewardedAd("unit");  // not loaded yet: nothing opens
  EXPECT_THROW(sdk->Display(AdFormat::Rewarded), std::logic_error);
  EXPECT_THROW(sdk->GrantReward(), std::logic_error);
}

TEST(MediationSdkTest, AdViewsShowOnlyOnceCreated) {
  platform::ScopedMediationSdk sdk;
  sdk->ShowBanner("banner");
  EXPECT_FALSE(sdk->slot(AdFormat::Banner).visible);

  sdk->CreateBanner("banner", platform::AdViewPosition::BottomCenter);
  sdk->ShowBanner("banner");
  EXPECT_TRUE(sdk->slot(AdFormat::Banner).visible);
  sdk->HideBanner("banner");
  EXPECT_FALSE(sdk->slot(AdFormat::Banner).visible);
}

TEST(MediationSdkTest, ScopedSdkIsCurrentOnlyForItsLifetime) {
  // Taken before the scope opens, so the last check proves that this very instance is current
  // again.
  platform::MediationSdk& process = platform::MediationSdk::Current();
  {
    platform::ScopedMediationSdk sdk;
    EXPECT_EQ(&platform::MediationSdk::Current(), &*sdk);
  }
  EXPECT_EQ(&platform::MediationSdk::Current(), &process);
}

}  // namespace

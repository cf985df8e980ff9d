#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/settings.h"
#include "game/services/firebase_remote_data.h"
#include "game/services/handle_appsflyer.h"
#include "game/services/handle_fire_base.h"
#include "game/services/max_manager.h"
#include "platform/ads/mediation_sdk.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/screen/screen_orientation.h"
#include "tests/support/log_capture.h"

namespace services_test {

// A kept-alive services object with the ad manager and both wrappers, over fresh SDK stand-ins, a
// hand-moved wall clock and an in-memory settings store.
class ServicesFixture : public ::testing::Test {
 protected:
  ServicesFixture() { runtime.SetWallClock(clock); }

  // `earlierLaunches` is what the settings store holds under "OpenGameCount" (none when negative).
  // Runs one frame, so the manager's start has read and advanced the launch counter.
  void CreateServices(int earlierLaunches = 1) {
    if (earlierLaunches >= 0) engine::Settings::SetInt("OpenGameCount", earlierLaunches);
    auto object = engine::GameObject::Create("Services");
    firebase = object->AddComponent<HandleFireBase>();
    appsflyer = object->AddComponent<HandleAppsflyer>();
    ads = object->AddComponent<MAX_Manager>();
    ads->maxSdkKey = "sdk-key-from-build-config";
    ads->bannerID = "banner-unit";
    ads->interID = "inter-unit";
    ads->rewardedID = "rewarded-unit";
    ads->aoaID = "aoa-unit";
    runtime.Step();
  }

  // The boot sequence's Init, then the SDK reports it is ready: every format is routed.
  void InitAndRoute() {
    ads->Init();
    sdk->FinishInitialization();
  }

  // Runs the scheduled first loads of the full-screen formats (0.5 s and 1.5 s after routing).
  void RunFirstLoads() { runtime.RunSeconds(1.6); }

  // Seconds of game time from now until each pending call of `method` on the manager, to the
  // millisecond (game time adds up frame steps).
  std::vector<double> PendingWaits(const std::string& method) {
    std::vector<double> waits;
    for (const auto& invoke : runtime.scheduler().PendingInvokes(*ads)) {
      if (invoke.method != method) continue;
      waits.push_back(std::round((invoke.dueTime - engine::Time::timeAsDouble()) * 1000.0) / 1000.0);
    }
    return waits;
  }

  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& event : analyticsSdk->events()) names.push_back(event.name);
    return names;
  }

  int CallCount(const std::string& call) {
    int count = 0;
    for (const auto& made : sdk->calls()) count += made == call ? 1 : 0;
    return count;
  }

  engine::Runtime runtime;
  std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>(50'000.0);
  engine::ScopedSettingsStore settings{std::make_shared<engine::MemorySettingsStore>()};
  platform::ScopedMediationSdk sdk;
  platform::ScopedAnalyticsSdk analyticsSdk;
  platform::ScopedAttributionSdk attributionSdk;
  engine::Ref<HandleFireBase> firebase;
  engine::Ref<HandleAppsflyer> appsflyer;
  engine::Ref<MAX_Manager> ads;
};

}  // namespace services_test

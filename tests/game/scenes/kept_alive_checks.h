#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>

#include "engine/core/engine.h"
#include "game/core/audio_manager.h"
#include "game/core/internet_handler.h"
#include "game/core/observer.h"
#include "game/core/ui_manager.h"
#include "game/core/vibration_manager.h"
#include "game/data/local_data_loader.h"
#include "game/services/ads_manager.h"
#include "game/services/handle_appsflyer.h"
#include "game/services/handle_fire_base.h"

namespace scenes_testing {

// Registry, audio, vibration, connectivity watch, profile loader and the three services.
inline void ExpectOneOfEachKeptAliveObject() {
  using engine::FindObjectsOfType;
  EXPECT_EQ(FindObjectsOfType<Manager::UIManager>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Manager::AudioManager>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Manager::VibrationManager>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<InternetHandler>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Data::LocalDataLoader>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<AdsManager>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<HandleFireBase>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<HandleAppsflyer>().size(), 1u);
}

// Topic name -> callbacks registered, over the whole hub; a topic left with none is not listed.
inline std::map<std::string, std::size_t> CallbackCounts() {
  std::map<std::string, std::size_t> counts;
  for (const auto& [topic, callbacks] : Utils::Pattern::Observer::Instance().dictObserver()) {
    if (const std::size_t count = callbacks.Count(); count > 0) counts[topic] = count;
  }
  return counts;
}

}  // namespace scenes_testing

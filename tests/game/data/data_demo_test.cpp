/*
 * Runs the demo scene from start to quit on the real tables and an empty in-memory settings store.
 * It then reads the log and the saved profile to see that loading, sound and saving worked
 * together without a warning or an error.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/settings.h"
#include "game/data/cache_in_game.h"
#include "game/data/data_demo.h"
#include "game/data/user_local_data.h"
#include "tests/support/log_capture.h"

namespace {

TEST(DataDemoTest, LoadsTheShippedDataPlaysASoundAndSavesOnQuit) {
  // Both singletons outlive a runtime, so they are cleared here and again at the end to keep data
  // from passing between tests.
  Data::CacheInGame::SetInstance(nullptr);
  Data::UserLocalData::SetInstance(nullptr);
  auto disk = std::make_shared<engine::MemorySettingsDisk>();
  testing_support::LogCapture log;
  {
    engine::Runtime runtime;
    // The store writes to disk, which is held outside this block and can still be read once the
    // store is gone.
    engine::ScopedSettingsStore store(std::make_shared<engine::MemorySettingsStore>(disk));
    Data::RegisterDataDemoScene(runtime, 0);
    runtime.LoadScene(0);
    runtime.RunFrames(30);
    EXPECT_EQ(engine::AudioOutput::Current().Count(engine::AudioEventKind::Play, "SfxWin"), 1);
    runtime.Quit();
  }
  EXPECT_TRUE(log.Contains("[data demo] tables: 53 body parts"));
  EXPECT_TRUE(log.Contains("[data demo] profile: Player, 0 coins"));
  EXPECT_TRUE(log.Contains("15 sound effects loaded"));
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
  const auto saved = nlohmann::json::parse(disk->saved.Get<std::string>("LD-UserLocalData").value());
  EXPECT_EQ(saved["TrophyPoint"], Data::CacheInGame::Instance().InGameRankRewardArray.data.front().TrophyPoint);
  EXPECT_EQ(saved["PlayerName"], "Player");
  Data::CacheInGame::SetInstance(nullptr);
  Data::UserLocalData::SetInstance(nullptr);
}

}  // namespace

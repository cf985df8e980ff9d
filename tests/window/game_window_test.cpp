/*
 * Plays the registered game scenes from scene 0 through the shared test window and checks the
 * picture that comes out. The fixture's constructor loads the scene, RunSeconds steps the runtime
 * frame by frame through the window, and the test then renders one image and samples its pixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/engine.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/settings.h"
#include "game/scenes/game_scenes.h"
#include "platform/ads/mediation_sdk.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/attribution/attribution_sdk.h"
#include "tests/engine/present/window_fixture.h"

namespace {

// The whole game from scene 0 in the window, over SDK stand-ins and an in-memory settings store.
class GameWindowTest : public ::testing::Test {
 protected:
  GameWindowTest() {
    runtime.SetWallClock(std::make_shared<engine::ManualWallClock>(50'000.0));
    Scenes::RegisterGameScenes(runtime);
    runtime.LoadScene(0);
  }

  void RunSeconds(double seconds) {
    const double end = runtime.time().unscaledTime + seconds;
    while (runtime.time().unscaledTime < end) ASSERT_TRUE(present_test::SharedWindow::Get().game.Frame(runtime));
  }

  engine::Runtime runtime;
  engine::ScopedSettingsStore settings{std::make_shared<engine::MemorySettingsStore>()};
  platform::ScopedMediationSdk sdk;
  platform::ScopedAnalyticsSdk analytics;
  platform::ScopedAttributionSdk attribution;
};

TEST_F(GameWindowTest, TheLobbyIsDrawnWithItsFighterInTheMiddle) {
  RunSeconds(10.0);
  const engine::RgbaImage image = present_test::SharedWindow::Get().Render();
  present_test::KeepImage(image, "lobby");
  std::set<std::uint32_t> colours;
  // Samples one pixel in 97, four bytes each, and packs its first three bytes into one number,
  // leaving out the fourth.
  for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4 * 97) {
    colours.insert(image.pixels[i] | image.pixels[i + 1] << 8 | image.pixels[i + 2] << 16);
  }
  EXPECT_GT(colours.size(), 8u) << "not blank";
  // The display fighter stands in the middle.
  EXPECT_FALSE(present_test::Near(present_test::ScreenPixel(image, {540, 900}), present_test::kSky));
}

}  // namespace

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>

#include "app/demo_scene.h"
#include "game/data/data_demo.h"
#include "game/gameplay/character/fight_demo.h"
#include "app/options.h"
#include "app/world_demo_scene.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/storage/file_settings_store.h"
#include "engine/storage/settings.h"

int main(int argc, char** argv) {
  app::Options options;
  try {
    options = app::ParseOptions(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "arena: %s\n%s", error.what(), app::UsageText());
    return 2;
  }
  if (options.help) {
    std::printf("%s", app::UsageText());
    return 0;
  }

  engine::Runtime runtime;
  engine::Random::InitState(options.seed);
  auto dataDir = options.dataDir.empty() ? engine::FileSettingsStore::DefaultDirectory("arena")
                                         : std::filesystem::path(options.dataDir);
  engine::Settings::Install(std::make_shared<engine::FileSettingsStore>(dataDir));
  if (options.scene == "engine") {
    app::RegisterDemoScene(runtime, 0);
  } else if (options.scene == "world") {
    app::RegisterWorldDemoScene(runtime, 0);
  } else if (options.scene == "fight") {
    Gameplay::Character::Practice::RegisterFighterDemoScene(runtime, 0);
  } else if (options.scene == "data") {
    Data::RegisterDataDemoScene(runtime, 0);
  } else {
    std::fprintf(stderr, "arena: unknown scene '%s'\n%s", options.scene.c_str(), app::UsageText());
    return 2;
  }
  runtime.LoadScene(0);
  if (options.seconds) {
    runtime.RunSeconds(*options.seconds);
  } else {
    runtime.RunFrames(options.frames.value_or(120));
  }
  runtime.Quit();
  std::printf("ran %lld frames, %.3f s of game time\n", static_cast<long long>(runtime.time().frameCount),
              runtime.time().time);
  return 0;
}

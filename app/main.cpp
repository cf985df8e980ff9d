/*
 * Runs one scene from the command line to its end and reports the frames and game time. Arguments
 * are parsed first, then the seed and the settings store are put in place before the scene loads.
 * The exit code is 2 for a bad command line, 1 when settings cannot be opened or saved, and 0
 * otherwise.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>

#include "app/options.h"
#include "app/scene_catalog.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/storage/file_settings_store.h"
#include "engine/storage/settings.h"

int main(int argc, char** argv) {
  app::Options options;
  try {
    options = app::ParseOptions(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "arena: %s\n%s", error.what(), app::UsageText().c_str());
    return 2;
  }
  if (options.help) {
    std::printf("%s", app::UsageText().c_str());
    return 0;
  }

  engine::Runtime runtime;
  // Seeded before the scene is registered and loaded, so random draws made there follow the seed
  // too.
  engine::Random::InitState(options.seed);
  auto dataDir = options.dataDir.empty() ? engine::FileSettingsStore::DefaultDirectory("arena")
                                         : std::filesystem::path(options.dataDir);
  std::shared_ptr<engine::FileSettingsStore> settings;
  try {
    settings = std::make_shared<engine::FileSettingsStore>(dataDir);
  } catch (const engine::SettingsFileError& error) {
    std::fprintf(stderr, "arena: %s\n", error.what());
    return 1;
  }
  engine::Settings::Install(settings);
  const app::SceneEntry& scene = *app::FindScene(options.scene);
  scene.registerScene(runtime, 0);
  runtime.LoadScene(0);
  // Tests whether a value was given, not its size: `--frames 0` does not fall through to the
  // scene's default.
  if (options.seconds) {
    runtime.RunSeconds(*options.seconds);
  } else if (options.frames) {
    runtime.RunFrames(*options.frames);
  } else {
    runtime.RunSeconds(scene.defaultSeconds);
  }
  runtime.Quit();
  std::printf("ran %lld frames, %.3f s of game time\n", static_cast<long long>(runtime.time().frameCount),
              runtime.time().time);
  // Asked after Quit, so a save made while quitting counts as well.
  if (settings->lastSaveFailed()) {
    std::fprintf(stderr, "arena: the settings could not be saved to %s\n", settings->path().c_str());
    return 1;
  }
  return 0;
}

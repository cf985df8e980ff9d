#include "app/run.h"

#include <filesystem>
#include <iomanip>
#include <memory>

#include "app/frame_driver.h"
#include "app/options.h"
#include "app/scene_catalog.h"
#include "app/whole_game.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "engine/storage/file_settings_store.h"
#include "engine/storage/settings.h"
#include "platform/ads/mediation_sdk.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/url/application.h"

namespace app {

namespace {

// What a run sets up for the whole process, put back when the run ends. The platform's SDKs are
// fresh for each run, as they are at a process's start: a later run in the same process meets
// no ad, event or answer of an earlier one.
class RunScope {
 public:
  RunScope() = default;
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;
  ~RunScope() {
    engine::Settings::Install(nullptr);
    engine::Resources::SetRoot({});
    platform::Application::Reset();
  }

 private:
  platform::ScopedMediationSdk ads_;
  platform::ScopedAnalyticsSdk analytics_;
  platform::ScopedAttributionSdk attribution_;
};

// The assets folder, or none after telling `err` where it was looked for.
bool UseAssets(std::ostream& err) {
  const engine::Resources::RootSearch search = engine::Resources::FindRoot();
  if (search.found) {
    engine::Resources::SetRoot(*search.found);
    return true;
  }
  err << "arena: the game's assets were not found; looked in:\n";
  for (const auto& place : search.looked) err << "  " << place.string() << "\n";
  err << "set ARENA_ASSETS to the assets folder\n";
  return false;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options options;
  try {
    options = ParseOptions(args);
  } catch (const UsageError& error) {
    err << "arena: " << error.what() << "\n" << UsageText();
    return kExitUsage;
  }
  if (options.help) {
    out << UsageText();
    return kExitOk;
  }

  RunScope scope;
  if (!UseAssets(err)) return kExitFailed;
  engine::Runtime runtime;
  engine::Random::InitState(options.seed);
  const auto dataDir = options.dataDir.empty() ? engine::FileSettingsStore::DefaultDirectory("arena")
                                               : std::filesystem::path(options.dataDir);
  std::shared_ptr<engine::FileSettingsStore> settings;
  try {
    settings = std::make_shared<engine::FileSettingsStore>(dataDir);
  } catch (const engine::SettingsFileError& error) {
    err << "arena: " << error.what() << "\n";
    return kExitFailed;
  }
  engine::Settings::Install(settings);

  const std::unique_ptr<FrameDriver> frames = MakeFrameDriver(options, err);
  if (options.scene.empty()) {
    const int status = RunWholeGame(runtime, options, *frames, out, err);
    frames->Report(out);
    if (settings->lastSaveFailed()) {
      err << "arena: the settings could not be saved to " << settings->path().string() << "\n";
      return kExitFailed;
    }
    return status;
  }

  const SceneEntry& scene = *FindScene(options.scene);
  scene.registerScene(runtime, 0);
  runtime.LoadScene(0);
  // --frames N frames, else --seconds or the scene's own seconds of unscaled time.
  const bool byFrames = options.frames && !options.seconds;
  const double end = (options.seconds ? *options.seconds : scene.defaultSeconds) - engine::TimeState::kTimeEpsilon;
  auto more = [&] { return byFrames ? runtime.time().frameCount < *options.frames : runtime.time().unscaledTime < end; };
  while (more() && frames->Advance(runtime)) {
  }
  runtime.Quit();
  frames->Report(out);
  out << "ran " << runtime.time().frameCount << " frames, " << std::fixed << std::setprecision(3)
      << runtime.time().time << " s of game time\n";
  if (settings->lastSaveFailed()) {
    err << "arena: the settings could not be saved to " << settings->path().string() << "\n";
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace app

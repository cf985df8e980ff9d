#include "app/whole_game.h"

#include <iomanip>
#include <limits>
#include <string>

#include "app/autopilot.h"
#include "app/game_account.h"
#include "app/run.h"
#include "app/simulated_ad_network.h"
#include "engine/core/engine.h"
#include "game/core/boot/scene_index.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/process_state.h"

namespace app {

namespace {

// Without a limit from the command line, a run that has not finished by then has gone wrong.
constexpr double kGameTimeLimitSeconds = 1800.0;

// The game's warnings and errors, told in the account as they come; the console log stays off.
class GameLogWatch {
 public:
  explicit GameLogWatch(GameAccount& account)
      : sink_(engine::Log::AddSink([this, &account](const engine::LogLine& line) {
          if (line.level == engine::LogLevel::Info) return;
          const bool error = line.level == engine::LogLevel::Error;
          account.Say(std::string(error ? "game error: " : "game warning: ") + line.text);
          if (error && firstError_.empty()) firstError_ = line.text;
          errors_ += error ? 1 : 0;
        })) {
    engine::Log::SetEnabled(false);
  }
  ~GameLogWatch() {
    engine::Log::RemoveSink(sink_);
    engine::Log::SetEnabled(true);
  }
  GameLogWatch(const GameLogWatch&) = delete;
  GameLogWatch& operator=(const GameLogWatch&) = delete;

  int errors() const { return errors_; }
  const std::string& firstError() const { return firstError_; }

 private:
  int sink_;
  int errors_ = 0;
  std::string firstError_;
};

// The game's process-wide state lives as long as the run: it starts and ends as a new process
// has it, so a run after another in the same process (the app's tests, the benchmark) plays
// the same game.
class GameProcessState {
 public:
  GameProcessState() { Scenes::ResetProcessState(); }
  GameProcessState(const GameProcessState&) = delete;
  GameProcessState& operator=(const GameProcessState&) = delete;
  ~GameProcessState() { Scenes::ResetProcessState(); }
};

bool Booted(engine::Runtime& runtime) {
  return runtime.FindLoadedScene(SceneIndex::Boot) == nullptr && runtime.FindLoadedScene(SceneIndex::Loading) == nullptr &&
         runtime.FindLoadedScene(SceneIndex::Lobby) != nullptr;
}

}  // namespace

int RunWholeGame(engine::Runtime& runtime, const Options& options, FrameDriver& frames, std::ostream& out,
                 std::ostream& err) {
  GameProcessState processState;
  GameAccount account(out);
  GameLogWatch log(account);

  Scenes::RegisterGameScenes(runtime);
  runtime.LoadScene(SceneIndex::Boot);
  account.Say("the game starts (seed " + std::to_string(options.seed) + ")");

  SimulatedAdNetwork network;
  Autopilot autopilot(options.fights, options.seed, account);
  std::string failure;
  bool booted = false;
  // A person plays as long as they like; the autopilot's run has a limit.
  const double limit = options.seconds       ? *options.seconds
                       : frames.personPlays() ? std::numeric_limits<double>::infinity()
                                              : kGameTimeLimitSeconds;
  for (;;) {
    if ((options.frames && runtime.time().frameCount >= *options.frames) || runtime.time().unscaledTime >= limit) {
      if (options.frames || options.seconds) {
        account.Say("stopped at the limit");
      } else {
        failure = "the game did not finish within " + std::to_string(static_cast<int>(limit)) + " s";
      }
      break;
    }
    if (network.Update(runtime)) {
      account.Update(runtime);
      continue;  // an ad covers the game: the app is in the background
    }
    if (!frames.Advance(runtime)) {
      account.Say("the window was closed");
      break;
    }
    account.Update(runtime);
    if (!booted && Booted(runtime)) {
      booted = true;
      account.Say("boot done: the lobby is up");
    }
    if (!booted || frames.personPlays()) continue;  // a person decides when the game ends
    autopilot.Update();
    if (autopilot.done()) break;
    if (!autopilot.stuck().empty()) {
      failure = autopilot.stuck();
      break;
    }
  }

  account.Say("the game quits");
  runtime.Quit();
  account.PrintProfile();
  out << "ran " << runtime.time().frameCount << " frames, " << std::fixed << std::setprecision(3)
      << runtime.time().time << " s of game time\n";

  if (failure.empty() && log.errors() > 0) {
    failure = "the game logged " + std::to_string(log.errors()) + " error(s), the first: " + log.firstError();
  }
  if (!failure.empty()) {
    err << "arena: " << failure << "\n";
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace app

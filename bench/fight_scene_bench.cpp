// The fight scene as the game plays it: the level loader's map, the spawner's player and bots,
// the fight screens, the countdown, the clock and the autopilot's player, from the scene's load
// to the end of the fight.

#include <cmath>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "app/fight_run_scene.h"
#include "bench/bot_fight.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "game/core/observer.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr std::uint64_t kSeed = 7;

// Counts one topic's notifications.
struct TopicWatch {
  explicit TopicWatch(const char* topic) : topic_(topic) {
    Utils::Pattern::Observer::Instance().AddObserver(topic_, {this, &TopicWatch::On});
  }
  ~TopicWatch() { Utils::Pattern::Observer::Instance().RemoveObserver(topic_, {this, &TopicWatch::On}); }
  TopicWatch(const TopicWatch&) = delete;
  TopicWatch& operator=(const TopicWatch&) = delete;
  void On(const std::any& /*data*/) { ++count; }
  int count = 0;

 private:
  const char* topic_;
};

// A fight run in a runtime of its own, its process-wide state dropped afterwards.
class FightRun {
 public:
  explicit FightRun(app::FightRunSetup setup) : runtime_(engine::Runtime::Options{kFrame, 0.02}) {
    engine::Log::SetEnabled(false);
    engine::Random::InitState(kSeed);
    app::RegisterFightRunScene(runtime_, 0, std::move(setup));
    runtime_.LoadScene(0);
  }
  ~FightRun() {
    engine::Log::SetEnabled(true);
    Data::UserLocalData::SetInstance(nullptr);
    Data::CacheInGame::SetInstance(nullptr);
  }
  FightRun(const FightRun&) = delete;
  FightRun& operator=(const FightRun&) = delete;

  engine::Runtime& runtime() { return runtime_; }
  int Bots() const { return static_cast<int>(Data::CacheInGame::Instance().CharacterBaseInFightList.size()); }

 private:
  engine::Runtime runtime_;
};

// A whole fight of the player and 15 bots on the map the seed draws: load, placing, countdown,
// the 60 s fight and its end. CPU time per simulated second, and how many times faster than
// real time the fight runs.
void BM_FightScene_PlayerAnd15Bots_WholeFight(benchmark::State& state) {
  double simulated = 0.0;
  int ended = 0;
  for (auto _ : state) {
    TopicWatch end(CommonData::ConstSignalName::EndFightSignal);
    FightRun run(app::FightRunSetup{});
    // The fight freezes at a revive offer (no ads here): the frame budget ends the run then.
    const int budget = static_cast<int>(80.0 / kFrame);
    while (end.count == 0 && run.runtime().time().frameCount < budget) run.runtime().Step();
    simulated += run.runtime().time().time;
    ended += end.count > 0 ? 1 : 0;
  }
  state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
  state.counters["ended"] = ended;
  state.counters["cpu_per_simulated_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["x_real_time"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FightScene_PlayerAnd15Bots_WholeFight)->Unit(benchmark::kMillisecond)->Iterations(3);

// A large open map for N bots at the density of 16 fighters on 40 x 40, its spawn points on a
// grid 2.5 units apart.
Gameplay::Level::ArenaMap LargeMap(int bots) {
  Gameplay::Level::ArenaMap map;
  map.name = "Large";
  const float side = bench::FloorForDensityOf16On40(bots + 1);
  map.floor = {side, side};
  map.wallHeight = 3.0f;
  const int perRow = static_cast<int>((side - 4.0f) / 2.5f);
  for (int i = 0; i <= bots; ++i) {
    const float x = -side / 2.0f + 2.0f + 2.5f * static_cast<float>(i % perRow);
    const float z = -side / 2.0f + 2.0f + 2.5f * static_cast<float>(i / perRow);
    map.spawnPoints.push_back({x, 0.0f, z});
  }
  return map;
}

// One frame of a fight of N bots (and the standing player) on the large map, a second after
// "StartFightSignal": CPU time per frame; 16 against 500 shows how it grows.
void BM_FightScene_Frame_LargeMap(benchmark::State& state) {
  const int bots = static_cast<int>(state.range(0));
  TopicWatch start(CommonData::ConstSignalName::StartFightSignal);
  app::FightRunSetup setup;
  setup.maps = {LargeMap(bots)};
  setup.counts = {0, bots, 0};
  setup.autopilot = false;
  FightRun run(std::move(setup));
  while (start.count == 0 && run.runtime().time().frameCount < 100000) run.runtime().Step();
  run.runtime().RunFrames(60);
  for (auto _ : state) run.runtime().Step();
  state.counters["bots"] = run.Bots();
  state.counters["peak_rss_MB"] = bench::PeakResidentMegabytes();
}
BENCHMARK(BM_FightScene_Frame_LargeMap)->Arg(16)->Arg(500)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

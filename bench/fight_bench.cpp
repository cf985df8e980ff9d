// Whole fights of bots from the bot template on a navigation floor: the engine's cost of a real
// game load, from spawning to the last frame.

#include <benchmark/benchmark.h>

#include "bench/bot_fight.h"

namespace {

constexpr int kFramesPerSecond = 60;

// CPU seconds per bot and iteration.
benchmark::Counter PerBot(const benchmark::State& state, int bots) {
  return benchmark::Counter(static_cast<double>(bots) * static_cast<double>(state.iterations()),
                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A 60 s fight of 16 bots on a 40 x 40 floor, as a player's opponents fight; the ratio to real
// time is 60 s over the CPU time of one fight.
void BM_Fight_16Bots_60s(benchmark::State& state) {
  int alive = 0;
  double fingerprint = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      bench::BotFight fight(40.0f);
      fight.SpawnGrid(16);
      fight.StartFight();
      state.ResumeTiming();
      fight.runtime().RunFrames(60 * kFramesPerSecond);
      state.PauseTiming();
      alive = fight.Alive();
      fingerprint = fight.Fingerprint();
    }
    state.ResumeTiming();
  }
  state.counters["alive_at_end"] = alive;
  state.counters["fingerprint"] = fingerprint;
  state.counters["x_real_time"] = benchmark::Counter(60.0 * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Fight_16Bots_60s)->Unit(benchmark::kMillisecond);

// The cost of one frame of a fight of N bots, in its first seconds (all fighting), on a floor
// sized for 16 bots on 40 x 40 or on that one small floor. Fixed iterations: the same frames of
// the same seeded fight every run.
void FightFrames(benchmark::State& state, float floor) {
  const int bots = static_cast<int>(state.range(0));
  bench::BotFight fight(floor);
  fight.SpawnGrid(bots);
  fight.StartFight();
  fight.runtime().RunFrames(kFramesPerSecond);
  for (auto _ : state) fight.runtime().Step();
  state.counters["bots"] = bots;
  state.counters["alive_at_end"] = fight.Alive();
  state.counters["fingerprint"] = fight.Fingerprint();
  state.counters["time_per_bot"] = PerBot(state, bots);
  state.counters["peak_rss_MB"] = bench::PeakResidentMegabytes();
}

void BM_Fight_Frame_ConstantDensity(benchmark::State& state) {
  FightFrames(state, bench::FloorForDensityOf16On40(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Fight_Frame_ConstantDensity)->Arg(16)->Arg(500)->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_Fight_Frame_SmallFloor(benchmark::State& state) { FightFrames(state, 40.0f); }
BENCHMARK(BM_Fight_Frame_SmallFloor)->Arg(16)->Arg(500)->Iterations(300)->Unit(benchmark::kMicrosecond);

// Spawning N bots one per frame before the fight, as the spawner fills an arena: each
// instantiation and its frame.
void BM_Spawn_Bots_OnePerFrame(benchmark::State& state) {
  const int bots = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    {
      bench::BotFight fight(bench::FloorForDensityOf16On40(bots));
      state.ResumeTiming();
      fight.SpawnGrid(bots);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["time_per_bot"] = PerBot(state, bots);
}
BENCHMARK(BM_Spawn_Bots_OnePerFrame)->Arg(16)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

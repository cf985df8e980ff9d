// The whole game headless as the arena command runs it with a fixed seed: boot, lobby, the
// autopilot's fights and lobby visits, and the quit that saves (the argument: how many fights). Counters: game seconds per CPU second of the run, and the process's peak
// resident memory (run this benchmark alone for a meaningful peak).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <ctime>
#include <sstream>
#include <string>

#include "app/run.h"
#include "tests/support/temp_dir.h"

namespace {

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The game time the run reports in its last line ("ran N frames, T s of game time").
double GameSeconds(const std::string& account) {
  const auto at = account.rfind(" frames, ");
  return at == std::string::npos ? 0.0 : std::stod(account.substr(at + 9));
}

void BM_WholeGame(benchmark::State& state) {
  const std::string fights = std::to_string(state.range(0));
  double gameSeconds = 0.0;
  double cpuSeconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    testing_support::TempDir dataDir;  // a first launch every time
    state.ResumeTiming();
    std::ostringstream out;
    std::ostringstream err;
    const double cpuBefore = CpuSeconds();
    const int status = app::Run({"--fights", fights, "--seed", "9", "--data-dir", dataDir.path().string()}, out, err);
    cpuSeconds += CpuSeconds() - cpuBefore;
    if (status != 0) {
      state.SkipWithError(("the game did not finish: " + err.str()).c_str());
      return;
    }
    gameSeconds += GameSeconds(out.str());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["game_s_per_cpu_s"] = cpuSeconds > 0.0 ? gameSeconds / cpuSeconds : 0.0;
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_WholeGame)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

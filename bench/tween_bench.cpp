#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"

namespace {

// Frame cost of N float property tweens running at once (they last far longer than the run).
void BM_FrameWithFloatTweens(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  engine::Runtime runtime;
  std::vector<float> values(count, 0.0f);
  for (std::size_t i = 0; i < count; ++i) {
    float* value = &values[i];
    engine::TweenTo([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 1.0e6);
  }
  runtime.Step();
  for (auto _ : state) {
    runtime.Step();
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}
BENCHMARK(BM_FrameWithFloatTweens)->Arg(1000)->Arg(10000);

}  // namespace

#include <cstdint>

#include <benchmark/benchmark.h>

#include "engine/core/engine.h"

namespace {

struct Spinner : engine::Component {
  void Update() override { angle += engine::Time::deltaTime(); }
  float angle = 0.0f;
};

// Frame cost of a scene of N objects, each with one component that updates: the engine's
// overhead per component per frame (start pass, fixed steps, Update, LateUpdate, stages).
void BM_FrameWithUpdatingComponents(benchmark::State& state) {
  const auto count = state.range(0);
  engine::Runtime runtime;
  runtime.RegisterScene(0, "bench", [count](engine::Scene&) {
    for (std::int64_t i = 0; i < count; ++i) engine::GameObject::Create("spinner")->AddComponent<Spinner>();
  });
  runtime.LoadScene(0);
  runtime.Step();
  for (auto _ : state) runtime.Step();
  auto probe = engine::FindObjectOfType<Spinner>();
  benchmark::DoNotOptimize(probe->angle);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

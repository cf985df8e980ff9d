#include <cstdint>

#include <benchmark/benchmark.h>

#include "engine/core/engine.h"

namespace {

struct Spinner : engine::Component {
  void Update() override { angle += engine::Time::deltaTime(); }
  float angle = 0.0f;
};

// A component with no frame callback, as most of a fighter's are (models, colliders, helpers).
struct Idle : engine::Component {};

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

// Frame cost of N fighter-like trees of 200 components of which 20 are active and one updates:
// a root with the updating one and 9 idle ones, an active child with 10 idle ones and a hidden
// child (switchable models) with 180.
void BM_FrameLoop_IdleComponents(benchmark::State& state) {
  const auto trees = state.range(0);
  engine::Runtime runtime;
  runtime.RegisterScene(0, "bench", [trees](engine::Scene&) {
    for (std::int64_t i = 0; i < trees; ++i) {
      auto root = engine::GameObject::Create("fighter");
      root->AddComponent<Spinner>();
      for (int c = 0; c < 8; ++c) root->AddComponent<Idle>();
      auto active = engine::GameObject::Create("parts", root->transformRef());
      for (int c = 0; c < 9; ++c) active->AddComponent<Idle>();
      auto hidden = engine::GameObject::Create("models", root->transformRef());
      for (int c = 0; c < 179; ++c) hidden->AddComponent<Idle>();
      hidden->SetActive(false);
    }
  });
  runtime.LoadScene(0);
  runtime.Step();
  for (auto _ : state) runtime.Step();
  state.SetItemsProcessed(state.iterations() * trees);
}
BENCHMARK(BM_FrameLoop_IdleComponents)->Arg(16)->Arg(500)->Unit(benchmark::kMicrosecond);

// Activating one more such tree (instantiating it) into a scene holding N of them: the cost of
// an activation must not grow with what is already there.
void BM_FrameLoop_ActivateOneTree(benchmark::State& state) {
  const auto trees = state.range(0);
  engine::Runtime runtime;
  auto build = [] {
    auto root = engine::GameObject::Create("fighter");
    root->AddComponent<Spinner>();
    for (int c = 0; c < 8; ++c) root->AddComponent<Idle>();
    auto hidden = engine::GameObject::Create("models", root->transformRef());
    for (int c = 0; c < 190; ++c) hidden->AddComponent<Idle>();
    hidden->SetActive(false);
    return root;
  };
  for (std::int64_t i = 0; i < trees; ++i) build();
  runtime.Step();
  for (auto _ : state) {
    state.PauseTiming();
    auto root = build();
    root->SetActive(false);
    state.ResumeTiming();
    root->SetActive(true);
    state.PauseTiming();
    engine::DestroyImmediate(root);
    runtime.Step();  // as the next frame would: its start pass lets go of the tree's components
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FrameLoop_ActivateOneTree)->Arg(16)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

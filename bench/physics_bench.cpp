// One physics step of an arena full of fighters: each a kinematic capsule body with a sight
// sphere and a sword box as trigger children, all moving a little every step.

#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kSpacing = 4.0f;
constexpr float kSightRadius = 5.0f;

// Counts the trigger callbacks it gets, so dispatch does some work.
class TriggerCounter : public engine::Component {
 public:
  explicit TriggerCounter(long* count) : count_(count) {}

 protected:
  void OnTriggerEnter(const engine::Ref<engine::Collider>&) override { ++*count_; }
  void OnTriggerStay(const engine::Ref<engine::Collider>&) override { ++*count_; }
  void OnTriggerExit(const engine::Ref<engine::Collider>&) override { ++*count_; }

 private:
  long* count_;
};

class Arena {
 public:
  explicit Arena(int fighters) : runtime_(engine::Runtime::Options{kStep, kStep}) {
    auto floor = engine::GameObject::Create("floor");
    floor->transform().set_position({0.0f, -0.5f, 0.0f});
    floor->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(400.0f, 1.0f, 400.0f));
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(fighters))));
    for (int i = 0; i < fighters; ++i) {
      const glm::vec3 home((i % side) * kSpacing, 0.0f, (i / side) * kSpacing);
      homes_.push_back(home);
      auto fighter = engine::GameObject::Create("fighter");
      fighter->transform().set_position(home);
      fighter->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
      fighter->AddComponent<engine::CapsuleCollider>(glm::vec3(0.0f, 1.0f, 0.0f), 0.5f, 2.0f);
      fighter->AddComponent<TriggerCounter>(&events_);
      auto sight = engine::GameObject::Create("sight", fighter->transformRef());
      sight->AddComponent<engine::SphereCollider>(glm::vec3(0.0f, 1.0f, 0.0f), kSightRadius)->set_isTrigger(true);
      auto sword = engine::GameObject::Create("sword", fighter->transformRef());
      sword->transform().set_localPosition({0.5f, 1.0f, 0.8f});
      sword->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(0.2f, 0.2f, 1.2f))->set_isTrigger(true);
      fighters_.push_back(fighter);
    }
    engine::Physics::Simulate(kStep);  // everything built before timing
  }

  // Each fighter walks its own small circle.
  void Move(int frame) {
    for (std::size_t i = 0; i < fighters_.size(); ++i) {
      const float angle = static_cast<float>(frame) * 0.05f + static_cast<float>(i);
      fighters_[i]->transform().set_position(homes_[i] + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * 0.75f);
    }
  }

  long events() const { return events_; }

 private:
  engine::Runtime runtime_;
  std::vector<engine::Ref<engine::GameObject>> fighters_;
  std::vector<glm::vec3> homes_;
  long events_ = 0;
};

void BM_PhysicsStepOfFighters(benchmark::State& state) {
  Arena arena(static_cast<int>(state.range(0)));
  int frame = 0;
  const long before = arena.events();
  for (auto _ : state) {
    arena.Move(++frame);
    engine::Physics::Simulate(kStep);
  }
  state.counters["trigger_calls_per_step"] =
      benchmark::Counter(static_cast<double>(arena.events() - before) / static_cast<double>(frame));
}
BENCHMARK(BM_PhysicsStepOfFighters)->Arg(16)->Arg(500)->Unit(benchmark::kMicrosecond);

struct Idle : engine::Component {};

// Counts stay events only, the way a fighter's sight keeps its list of who is in view.
class StayCounter : public engine::Component {
 public:
  explicit StayCounter(long* count) : count_(count) {}

 protected:
  void OnTriggerStay(const engine::Ref<engine::Collider>&) override { ++*count_; }

 private:
  long* count_;
};

// One physics step of N pairs of resting fighters whose sensors overlap, each fighter's object
// carrying 30 components of which one takes stay events: the cost of delivering the events.
void BM_TriggerDispatch_StayPairs(benchmark::State& state) {
  const auto pairs = state.range(0);
  engine::Runtime runtime(engine::Runtime::Options{kStep, kStep});
  long events = 0;
  for (std::int64_t i = 0; i < pairs; ++i) {
    for (int side = 0; side < 2; ++side) {
      auto fighter = engine::GameObject::Create("fighter");
      fighter->transform().set_position({static_cast<float>(i) * 10.0f, 0.0f, static_cast<float>(side)});
      fighter->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
      fighter->AddComponent<engine::SphereCollider>(glm::vec3(0.0f), 1.0f)->set_isTrigger(true);
      for (int c = 0; c < 29; ++c) fighter->AddComponent<Idle>();
      fighter->AddComponent<StayCounter>(&events);
    }
  }
  engine::Physics::Simulate(kStep);
  for (auto _ : state) engine::Physics::Simulate(kStep);
  state.counters["stay_calls_per_step"] =
      benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations() + 1));
  state.SetItemsProcessed(state.iterations() * pairs);
}
BENCHMARK(BM_TriggerDispatch_StayPairs)->Arg(16)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

// Animator update for a crowd of fighters: two layers, three float parameters written every
// frame, attacks with two blade events started in turn.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/animation/animation_module.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"

namespace {

// Both layers have an "Attack" state, so a swing can be played on either. The lambda makes a
// separate copy for each, with events at 0.2 s and 0.5 s of its 0.8 s.
engine::AnimatorControllerPtr FighterController() {
  auto attack = [] {
    return engine::AnimatorState{.name = "Attack",
                                 .length = 0.8f,
                                 .events = {{0.25f, "ActiveDamage"}, {0.625f, "InActiveDamage"}}};
  };
  return engine::AnimatorController::Create({
      .name = "Sword",
      .parameters = {{"Speed"}, {"MotionSpeed"}, {"AttackCount"}},
      .layers = {{.name = "Base Layer",
                  .states = {{.name = "IdleWalkRun", .length = 1.0f, .loop = true}, attack()}},
                 {.name = "UpperBody",
                  .defaultWeight = 1.0f,
                  .states = {{.name = "IdleWalkRun", .length = 1.0f, .loop = true},
                             attack(),
                             {.name = "Hit_damage_01", .length = 0.5f}}}},
  });
}

// Gives the attack events a method to reach, with a body so small that the event's own cost
// dominates.
class BladeEvents : public engine::Component {
 public:
  BladeEvents() {
    RegisterMethod("ActiveDamage", &BladeEvents::ActiveDamage);
    RegisterMethod("InActiveDamage", &BladeEvents::InActiveDamage);
  }
  void ActiveDamage() { live = true; }
  void InActiveDamage() { live = false; }
  bool live = false;
};

void BM_AnimatorUpdate(benchmark::State& state) {
  const int fighters = static_cast<int>(state.range(0));
  engine::Runtime runtime;
  // No frame loop runs here to set the clock, so the step is fixed by hand at 60 frames a second.
  runtime.time().deltaTime = 1.0 / 60.0;
  auto controller = FighterController();
  std::vector<engine::Ref<engine::Animator>> animators;
  for (int i = 0; i < fighters; ++i) {
    auto fighter = engine::GameObject::Create("Fighter " + std::to_string(i));
    fighter->AddComponent<BladeEvents>();
    animators.push_back(fighter->AddComponent<engine::Animator>(controller));
  }
  auto& module = runtime.GetModule<engine::AnimationModule>();
  // Hashed once outside the timed loop, so the parameter writes are measured without the string
  // hashing.
  const int speedId = engine::Animator::StringToHash("Speed");
  const int motionSpeedId = engine::Animator::StringToHash("MotionSpeed");
  const int attackCountId = engine::Animator::StringToHash("AttackCount");

  int frame = 0;
  for (auto _ : state) {
    for (int i = 0; i < fighters; ++i) {
      auto& animator = *animators[static_cast<std::size_t>(i)];
      animator.SetFloat(speedId, static_cast<float>((i + frame) % 7));
      animator.SetFloat(motionSpeedId, 1.0f);
      // 48 frames at 1/60 s are 0.8 s, the attack's length. Adding i spreads the starts: fighter 0
      // swings at frames 0 and 48, fighter 1 at 47 and 95. With 500 fighters, 10 or 11 start on
      // each frame.
      if ((i + frame) % 48 == 0) {  // every fighter swings once per 0.8 s
        animator.SetFloat(attackCountId, static_cast<float>(1 + frame % 3));
        // Even fighters swing on the base layer, odd ones on "UpperBody".
        animator.Play("Attack", i % 2);
      }
    }
    module.OnAnimate();
    ++frame;
  }
  // Counts one item per fighter per frame, so the rates for 16 and 500 fighters can be compared.
  state.SetItemsProcessed(state.iterations() * fighters);
}
BENCHMARK(BM_AnimatorUpdate)->Arg(16)->Arg(500);

}  // namespace

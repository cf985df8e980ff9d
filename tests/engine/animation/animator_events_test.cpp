/*
 * Checks how animation events reach the methods of components, and what happens when a receiver
 * changes the animator during the call. An animator plays the sword attack, whose two events fall
 * at 0.2 s and 0.5 s of its 0.8 s; recorders note the calls, while the reaction component
 * interferes on the first event. The time step decides how the events arrive: at 60 frames per
 * second each has a frame of its own, while a one-second step makes both due together.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "tests/engine/animation/event_recorder.h"
#include "tests/engine/animation/fighter_controllers.h"
#include "tests/support/log_capture.h"

namespace {

using animation_tests::EventRecorder;
using animation_tests::SwordController;
using engine::Animator;
using engine::GameObject;

// Switches an animator off, swaps its controller or destroys its object from inside an event.
class EventReaction : public engine::Component {
 public:
  enum class Kind { SwitchOff, Swap, Destroy };

  // Registered under the first event's name, so React runs from inside the animator's own step
  // while the second event may still be waiting.
  explicit EventReaction(Kind kind) : kind_(kind) { RegisterMethod("ActiveDamage", &EventReaction::React); }
  void React() {
    switch (kind_) {
      case Kind::SwitchOff:
        GetComponent<Animator>()->set_enabled(false);
        break;
      case Kind::Swap:
        GetComponent<Animator>()->set_runtimeAnimatorController(animation_tests::BazookaController());
        break;
      case Kind::Destroy:
        engine::DestroyImmediate(gameObject());
        break;
    }
  }

 private:
  Kind kind_;
};

TEST(AnimatorEvents, ReachEveryComponentWithTheMethodEnabledOrNot) {
  engine::Runtime runtime;
  auto fighter = GameObject::Create("Fighter");
  auto first = fighter->AddComponent<EventRecorder>(std::vector<std::string>{"ActiveDamage"});
  auto second = fighter->AddComponent<EventRecorder>(std::vector<std::string>{"ActiveDamage", "InActiveDamage"});
  second->set_enabled(false);
  auto child = GameObject::Create("Sword", fighter->transformRef())
                   ->AddComponent<EventRecorder>(std::vector<std::string>{"ActiveDamage"});
  auto animator = fighter->AddComponent<Animator>(SwordController());

  testing_support::LogCapture log;
  animator->Play("Attack", 0);
  // 48 frames are 0.8 s, the full attack, so both events have come due.
  runtime.RunFrames(48);
  EXPECT_EQ(first->Methods(), std::vector<std::string>{"ActiveDamage"});
  EXPECT_EQ(second->Methods(), (std::vector<std::string>{"ActiveDamage", "InActiveDamage"}));
  EXPECT_TRUE(child->calls.empty()) << "only the animator's own object";
  EXPECT_TRUE(log.lines().empty());
}

TEST(AnimatorEvents, AnEventWithoutReceiverIsReported) {
  engine::Runtime runtime;
  auto animator = GameObject::Create("Fighter")->AddComponent<Animator>(SwordController());
  testing_support::LogCapture log;
  animator->Play("Attack", 0);
  runtime.RunFrames(48);
  EXPECT_EQ(log.Count("Animation event 'ActiveDamage' of state 'Attack' on 'Fighter' has no receiver"), 1);
  // One report for each of the attack's two events.
  EXPECT_EQ(log.Count("has no receiver"), 2);
}

TEST(AnimatorEvents, AnEventCanSwitchTheAnimatorOffOrSwapItsController) {
  for (auto kind : {EventReaction::Kind::SwitchOff, EventReaction::Kind::Swap}) {
    const bool swap = kind == EventReaction::Kind::Swap;
    SCOPED_TRACE(swap ? "swap" : "switch off");
    engine::Runtime runtime;
    runtime.SetFrameDeltaTime(1.0);  // both blade events in one step
    auto fighter = GameObject::Create("Fighter");
    fighter->AddComponent<EventReaction>(kind);
    auto recorder = fighter->AddComponent<EventRecorder>(std::vector<std::string>{"ActiveDamage", "InActiveDamage"});
    auto animator = fighter->AddComponent<Animator>(SwordController());
    animator->Play("Attack", 0);
    runtime.Step();
    // Switched off: the later event is dropped. Swapped: the step's events were already due.
    EXPECT_EQ(recorder->Count("InActiveDamage"), swap ? 1 : 0);
    // The event being delivered still reaches the recorder, and exactly once, although the
    // reaction disturbed the animator while handling it.
    EXPECT_EQ(recorder->Count("ActiveDamage"), 1);
  }
}

TEST(AnimatorEvents, AnEventCanDestroyTheAnimatorsObjectAtOnce) {
  engine::Runtime runtime;
  runtime.SetFrameDeltaTime(1.0);
  std::vector<std::string> calls;
  {
    // No reference outlives the object, so the step must keep what it still uses alive itself.
    auto fighter = GameObject::Create("Fighter");
    fighter->AddComponent<EventReaction>(EventReaction::Kind::Destroy);
    fighter->AddComponent<Animator>(SwordController())->Play("Attack", 0);
  }
  testing_support::LogCapture log;
  runtime.Step();
  // A further frame must also pass quietly with the object gone.
  runtime.Step();
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(engine::FindObjectOfType<Animator>(), nullptr);
}

TEST(AnimatorEvents, ACopyStartsFromTheDefaultsAndPlaysOnItsOwn) {
  engine::Runtime runtime;
  auto fighter = GameObject::Create("Fighter");
  auto recorder = fighter->AddComponent<EventRecorder>(std::vector<std::string>{"ActiveDamage", "InActiveDamage"});
  auto animator = fighter->AddComponent<Animator>(SwordController());
  animator->set_speed(2.0f);
  animator->SetFloat("Speed", 3.0f);
  animator->Play("Attack", 0);
  // Three frames at double speed put the original 0.1 s into the attack, before its first event.
  runtime.RunFrames(3);

  auto copy = engine::Instantiate(fighter);
  auto copyAnimator = copy->GetComponent<Animator>();
  // The playback speed is copied, but state and parameters start from the controller's defaults.
  // The parameter "Speed" and the animator's speed() are separate values.
  EXPECT_TRUE(copyAnimator->GetCurrentAnimatorStateInfo(0).IsName("IdleWalkRun"));
  EXPECT_FLOAT_EQ(copyAnimator->GetFloat("Speed"), 0.0f);
  EXPECT_FLOAT_EQ(copyAnimator->speed(), 2.0f);

  copyAnimator->Play("Attack", 0);
  // At double speed 24 frames make 0.8 s, the copy's whole attack. The original has then played 27
  // frames, or 0.9 s, and is back in its default state.
  runtime.RunFrames(24);
  EXPECT_EQ(copy->GetComponent<EventRecorder>()->Count("InActiveDamage"), 1);
  EXPECT_EQ(recorder->Count("InActiveDamage"), 1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("IdleWalkRun"));
}

}  // namespace

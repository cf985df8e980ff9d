/*
 * Exercises the state machine that plays animations: layers with weights, timed states, events,
 * parameters and transitions. The fixture gives one fighter the sword controller and a recorder; a
 * test starts states with Play, lets the runtime step, and then compares the state, its normalized
 * time and the recorded events. Frame counts follow from state lengths at 60 frames per second, so
 * the 0.8 s attack takes 48 frames. Later tests build small controllers of their own to isolate a
 * parameter type, a transition rule or a fault that Create must refuse.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "tests/engine/animation/event_recorder.h"
#include "tests/engine/animation/fighter_controllers.h"
#include "tests/support/log_capture.h"

namespace {

using animation_tests::BazookaController;
using animation_tests::EventRecorder;
using animation_tests::SwordController;
using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;
using engine::Ref;

// The base layer: its weight is fixed, so its events are never muted by it.
constexpr int kFullBody = 0;
// Starts at weight 0 with the sword controller, which mutes its events until a test raises the
// weight.
constexpr int kUpperBody = 1;

// A fighter at 60 frames per second with the sword set and a receiver of the blade events.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fighter = GameObject::Create("Fighter");
    recorder = fighter->AddComponent<EventRecorder>(std::vector<std::string>{"ActiveDamage", "InActiveDamage"});
    animator = fighter->AddComponent<Animator>(SwordController());
  }

  // Turns the current state into a readable name by trying a fixed list with IsName. A state that
  // is not in the list comes back as "?", so a test for a new state has to add its name here.
  std::string StateOf(int layer) const {
    auto info = animator->GetCurrentAnimatorStateInfo(layer);
    for (const char* name : {"IdleWalkRun", "Attack", "Death_01", "Hit_damage_01", "Idle", "Hold", "Fire"}) {
      if (info.IsName(name)) return name;
    }
    return "?";
  }

  engine::Runtime runtime;
  Ref<GameObject> fighter;
  Ref<EventRecorder> recorder;
  Ref<Animator> animator;
};

TEST_F(AnimatorTest, AttackFiresEachEventOnceThenReturnsToIdleWalkRun) {
  animator->Play("Attack", kFullBody, 0.0f);
  EXPECT_EQ(StateOf(kFullBody), "Attack") << "at once";

  runtime.RunFrames(47);
  EXPECT_EQ(StateOf(kFullBody), "Attack");
  // 47 of the 48 frames are played; the tolerance allows for rounding in the summed frame times.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(kFullBody).normalizedTime, 47.0f / 48.0f, 1e-4f);
  runtime.Step();
  EXPECT_EQ(StateOf(kFullBody), "IdleWalkRun") << "0.8 s is 48 frames";

  // 0.2 s and 0.5 s into the attack: frames 12 and 30, in time order although declared the other way.
  EXPECT_EQ(recorder->calls,
            (std::vector<EventRecorder::Call>{{"ActiveDamage", 12}, {"InActiveDamage", 30}}));
  runtime.RunFrames(300);
  EXPECT_EQ(recorder->calls.size(), 2u);
}

TEST_F(AnimatorTest, StateInfoDescribesTheCurrentState) {
  auto info = animator->GetCurrentAnimatorStateInfo(kFullBody);
  EXPECT_TRUE(info.IsName("IdleWalkRun"));
  // A full name carries the layer's name in front, so the same state name under another layer does
  // not match.
  EXPECT_TRUE(info.IsName("Base Layer.IdleWalkRun"));
  EXPECT_FALSE(info.IsName("UpperBody.IdleWalkRun"));
  EXPECT_TRUE(info.loop);
  EXPECT_FLOAT_EQ(info.length, 1.0f);

  runtime.RunFrames(90);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(kFullBody).normalizedTime, 1.5f, 1e-4f)
      << "a loop counts on";

  EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(5).IsName("IdleWalkRun"));
  EXPECT_TRUE(animator->HasState(kUpperBody, Animator::StringToHash("Hit_damage_01")));
  EXPECT_FALSE(animator->HasState(kFullBody, Animator::StringToHash("Hit_damage_01")));
}

TEST_F(AnimatorTest, PlayRestartsAndStartsWhereAsked) {
  animator->Play("Attack", kFullBody);
  // 20 frames are 0.33 s: past the first event at 0.2 s and short of the second at 0.5 s.
  runtime.RunFrames(20);
  EXPECT_EQ(recorder->Count("ActiveDamage"), 1);

  animator->Play("Attack", kFullBody);  // again while playing: from the start
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(kFullBody).normalizedTime, 0.0f);
  runtime.RunFrames(12);
  EXPECT_EQ(recorder->Count("ActiveDamage"), 2);

  recorder->calls.clear();
  // 0.625 * 0.8 s = 0.5 s, the time of the second event.
  animator->Play("Attack", kFullBody, 0.625f);  // exactly on the second event: it fires, the first not
  runtime.Step();
  EXPECT_EQ(recorder->Methods(), std::vector<std::string>{"InActiveDamage"});

  recorder->calls.clear();
  // A start at 0.9 is 0.72 s, past both events; five frames add 0.083 s and reach 0.803 s, just
  // over the end.
  animator->Play(Animator::StringToHash("Attack"), -1, 0.9f);  // layer -1: the first with the state
  EXPECT_EQ(StateOf(kFullBody), "Attack");
  runtime.RunFrames(5);
  EXPECT_EQ(StateOf(kFullBody), "IdleWalkRun");
  EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(AnimatorTest, UnknownStatesAndLayersAreReportedAndChangeNothing) {
  testing_support::LogCapture log;
  animator->Play("Fly", kFullBody);
  // This state exists in the upper layer; asking for it in the base layer must not fall back to
  // the layer that has it.
  animator->Play("Hit_damage_01", kFullBody);
  animator->Play("Attack", 7);
  EXPECT_EQ(StateOf(kFullBody), "IdleWalkRun");
  EXPECT_EQ(log.Count("'Fly' could not be found"), 1);
  EXPECT_EQ(log.Count("'Hit_damage_01' could not be found"), 1);
  EXPECT_EQ(log.Count("invalid layer index 7"), 1);
}

TEST_F(AnimatorTest, NonLoopingDefaultAndHeldStatesStayAtTheirEnd) {
  animator->Play("Death_01", kFullBody);
  // Unlike the attack, which gives way to the default state at its end, this state is held: it is
  // still current long after it has finished.
  runtime.RunFrames(200);
  EXPECT_EQ(StateOf(kFullBody), "Death_01");
  EXPECT_GE(animator->GetCurrentAnimatorStateInfo(kFullBody).normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, LoopingStateFiresOncePerLoopAndAtItsStart) {
  auto walk = AnimatorController::Create({
      .name = "Walker",
      .layers = {{.name = "Base Layer",
                  .states = {{.name = "Walk", .length = 1.0f, .loop = true,
                              .events = {{0.0f, "ActiveDamage"}, {0.5f, "InActiveDamage"}}}}}},
  });
  // The walker has a single state, which is therefore the default and starts without a Play.
  animator->set_runtimeAnimatorController(walk);
  runtime.RunFrames(120);  // 2 s: starts at 0, then 0.5, 1.0, 1.5, 2.0
  // At 0, 1.0 and 2.0 s. The end of one loop and the start of the next are the same moment, so the
  // event at 0 fires once there, not twice.
  EXPECT_EQ(recorder->Count("ActiveDamage"), 3);
  EXPECT_EQ(recorder->Count("InActiveDamage"), 2);
  EXPECT_EQ(recorder->calls.front(), (EventRecorder::Call{"ActiveDamage", 1}));

  // A step longer than several loops fires every crossing, in time order.
  recorder->calls.clear();
  runtime.SetFrameDeltaTime(2.5);
  runtime.Step();  // after 2.0, up to 4.5
  // Due at 2.5, 3.0, 3.5, 4.0 and 4.5 s. The event at 2.0 s fired in the step before and is not
  // repeated, while the one exactly at this step's end is included.
  EXPECT_EQ(recorder->Methods(),
            (std::vector<std::string>{"InActiveDamage", "ActiveDamage", "InActiveDamage", "ActiveDamage", "InActiveDamage"}));
}

TEST_F(AnimatorTest, EventsOfOneStepFireInTimeOrderAcrossLayers) {
  // The upper layer needs its default weight of 1 here, or its event would be dropped.
  auto controller = AnimatorController::Create({
      .name = "Layers",
      .layers = {{.name = "Base Layer", .states = {{.name = "Swing", .length = 1.0f, .loop = true,
                                                    .events = {{0.4f, "ActiveDamage"}}}}},
                 {.name = "UpperBody", .defaultWeight = 1.0f,
                  .states = {{.name = "Twist", .length = 1.0f, .loop = true, .events = {{0.2f, "InActiveDamage"}}}}}},
  });
  animator->set_runtimeAnimatorController(controller);
  runtime.SetFrameDeltaTime(0.5);
  // The half-second step covers 0.4 s in the base layer and 0.2 s in the upper one; firing layer
  // by layer in index order would get them the wrong way round.
  runtime.Step();
  EXPECT_EQ(recorder->Methods(), (std::vector<std::string>{"InActiveDamage", "ActiveDamage"}));
}

TEST_F(AnimatorTest, LayerWeights) {
  EXPECT_EQ(animator->layerCount(), 2);
  EXPECT_EQ(animator->GetLayerIndex("UpperBody"), kUpperBody);
  EXPECT_EQ(animator->GetLayerIndex("Legs"), -1);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(kFullBody), 1.0f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(kUpperBody), 0.0f);

  animator->SetLayerWeight(kUpperBody, 1.0f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(kUpperBody), 1.0f);
  // Weights are clamped to 0..1: 3 becomes 1, and -1 below becomes 0.
  animator->SetLayerWeight(kUpperBody, 3.0f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(kUpperBody), 1.0f);
  animator->SetLayerWeight(kUpperBody, -1.0f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(kUpperBody), 0.0f);
  animator->SetLayerWeight(kFullBody, 0.0f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(kFullBody), 1.0f) << "the base layer always weighs 1";

  testing_support::LogCapture log;
  // Index 2 is one past the last layer: setting it is reported, and reading it gives 0.
  animator->SetLayerWeight(2, 1.0f);
  EXPECT_EQ(log.Count("invalid layer index 2"), 1);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 0.0f);
}

TEST_F(AnimatorTest, LayerAtWeightZeroPlaysOnButFiresNoEvents) {
  animator->Play("Attack", kUpperBody);
  runtime.RunFrames(48);
  // Back in the default state after 48 frames, so time ran on although the weight was 0.
  EXPECT_EQ(StateOf(kUpperBody), "IdleWalkRun");
  EXPECT_TRUE(recorder->calls.empty());

  animator->SetLayerWeight(kUpperBody, 1.0f);
  animator->Play("Attack", kUpperBody);
  runtime.RunFrames(48);
  EXPECT_EQ(recorder->Count("ActiveDamage"), 1);
  EXPECT_EQ(recorder->Count("InActiveDamage"), 1);
  EXPECT_EQ(StateOf(kFullBody), "IdleWalkRun") << "the other layer is untouched";
}

TEST_F(AnimatorTest, SwappingTheControllerResetsToItsDefaults) {
  animator->Play("Attack", kFullBody);
  animator->SetFloat("Speed", 3.0f);
  animator->SetLayerWeight(kUpperBody, 1.0f);
  runtime.RunFrames(5);

  animator->set_runtimeAnimatorController(BazookaController());
  EXPECT_EQ(StateOf(kFullBody), "Idle");
  EXPECT_EQ(StateOf(kUpperBody), "Hold");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(kFullBody).normalizedTime, 0.0f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
  // Defaults come from the new controller and are not simply zeros: here a flag that starts true
  // and an upper layer at half weight.
  EXPECT_TRUE(animator->GetBool("Aim"));
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(kUpperBody), 0.5f);
  // As long as the whole attack, so its events would have come due had the swap left them waiting.
  runtime.RunFrames(48);
  EXPECT_TRUE(recorder->calls.empty()) << "the old attack's events are gone with it";

  animator->set_runtimeAnimatorController(SwordController());
  EXPECT_EQ(StateOf(kFullBody), "IdleWalkRun");
  EXPECT_FLOAT_EQ(animator->GetFloat("MotionSpeed"), 1.0f);
}

TEST_F(AnimatorTest, ReactivationResetsButTheFirstActivationKeepsWhatWasSet) {
  auto built = GameObject::Create("Built");
  Ref<Animator> fresh;
  {
    // Values set inside the scope have to survive the animator's first activation; a reset on that
    // occasion would wipe what the builder had just configured.
    engine::ConstructionScope scope;
    fresh = built->AddComponent<Animator>(SwordController());
    fresh->SetLayerWeight(kUpperBody, 1.0f);
    fresh->SetFloat("Speed", 2.0f);
  }
  EXPECT_FLOAT_EQ(fresh->GetLayerWeight(kUpperBody), 1.0f);
  EXPECT_FLOAT_EQ(fresh->GetFloat("Speed"), 2.0f);

  animator->Play("Attack", kFullBody);
  animator->SetFloat("Speed", 2.0f);
  animator->SetLayerWeight(kUpperBody, 1.0f);
  runtime.RunFrames(5);
  fighter->SetActive(false);
  animator->SetFloat("AttackCount", 2.0f);  // harmless while inactive
  EXPECT_FLOAT_EQ(animator->GetFloat("AttackCount"), 2.0f);
  runtime.RunFrames(5);
  fighter->SetActive(true);
  EXPECT_EQ(StateOf(kFullBody), "IdleWalkRun");
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
  // Reactivation also drops the value that was set while the object was inactive.
  EXPECT_FLOAT_EQ(animator->GetFloat("AttackCount"), 0.0f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(kUpperBody), 0.0f);

  animator->Play("Attack", kFullBody);
  animator->set_enabled(false);
  animator->set_enabled(true);
  EXPECT_EQ(StateOf(kFullBody), "IdleWalkRun") << "so does switching the component off and on";
}

TEST_F(AnimatorTest, InactiveAnimatorDoesNotAdvance) {
  animator->Play("Attack", kFullBody);
  animator->set_enabled(false);
  // Over twice the attack's 48 frames, so an animator that still advanced would have fired both
  // events.
  runtime.RunFrames(100);
  EXPECT_TRUE(recorder->calls.empty());
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(kFullBody).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, TimeScaleAndSpeedsDriveTheTime) {
  animator->Play("Attack", kFullBody);
  engine::Time::SetTimeScale(0.0f);
  runtime.RunFrames(300);
  EXPECT_EQ(StateOf(kFullBody), "Attack");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(kFullBody).normalizedTime, 0.0f);
  EXPECT_TRUE(recorder->calls.empty());

  engine::Time::SetTimeScale(0.5f);
  // At half time scale the attack needs 96 frames: it still runs after 95 and ends on the next
  // step.
  runtime.RunFrames(95);
  EXPECT_EQ(StateOf(kFullBody), "Attack");
  runtime.Step();
  EXPECT_EQ(StateOf(kFullBody), "IdleWalkRun");

  engine::Time::SetTimeScale(1.0f);
  animator->set_speed(2.0f);
  animator->Play("Attack", kFullBody);
  runtime.RunFrames(24);
  EXPECT_EQ(StateOf(kFullBody), "IdleWalkRun");

  animator->set_speed(0.0f);
  animator->Play("Attack", kFullBody);
  runtime.RunFrames(100);
  EXPECT_EQ(StateOf(kFullBody), "Attack");
}

TEST_F(AnimatorTest, LeftoverTimeCarriesIntoTheDefaultState) {
  runtime.SetFrameDeltaTime(0.5);
  animator->Play("Attack", kFullBody);
  runtime.RunFrames(2);  // 1.0 s: the attack ended at 0.8
  EXPECT_EQ(StateOf(kFullBody), "IdleWalkRun");
  // The 0.2 s beyond the attack's end go to the default state, which is one second long, instead
  // of being lost.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(kFullBody).normalizedTime, 0.2f, 1e-5f);
  EXPECT_EQ(recorder->calls.size(), 2u);
}

TEST_F(AnimatorTest, ParametersByNameAndId) {
  const int speedId = Animator::StringToHash("Speed");
  animator->SetFloat(speedId, 4.5f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 4.5f);
  animator->SetFloat("AttackCount", 3.0f);
  EXPECT_FLOAT_EQ(animator->GetFloat(Animator::StringToHash("AttackCount")), 3.0f);

  testing_support::LogCapture log;
  animator->SetFloat("Sped", 1.0f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Sped"), 0.0f);
  // A wrong type is refused, not converted: "Speed" keeps its 4.5, as checked below.
  animator->SetInteger("Speed", 2);
  animator->SetTrigger(12345);
  // Two, as both the write and the read name the missing parameter.
  EXPECT_EQ(log.Count("parameter 'Sped' does not exist"), 2);
  EXPECT_EQ(log.Count("'Speed' is a float, not a int"), 1);
  EXPECT_EQ(log.Count("parameter with id 12345 does not exist"), 1);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 4.5f);

  log.Clear();
  auto bare = GameObject::Create("Bare")->AddComponent<Animator>();
  bare->SetFloat("Speed", 1.0f);
  bare->Play("Attack");
  EXPECT_FLOAT_EQ(bare->GetFloat("Speed"), 0.0f);
  EXPECT_EQ(bare->layerCount(), 0);
  runtime.Step();
  EXPECT_TRUE(log.lines().empty()) << "an animator without a controller is quiet";
}

TEST(AnimatorParameters, TypesStoreTheirOwnKindOfValue) {
  engine::Runtime runtime;
  auto controller = AnimatorController::Create({
      .name = "Kinds",
      .parameters = {{"Count", engine::AnimatorParameterType::Int, 2.7f},
                     {"Armed", engine::AnimatorParameterType::Bool, 0.5f},
                     {"Jump", engine::AnimatorParameterType::Trigger}},
      .layers = {{.name = "Base Layer", .states = {{.name = "Idle"}}}},
  });
  auto animator = GameObject::Create("A")->AddComponent<Animator>(controller);
  // The default of 2.7 is cut to 2, not rounded to 3, while the Bool's default of 0.5 counts as
  // true.
  EXPECT_EQ(animator->GetInteger("Count"), 2);
  EXPECT_TRUE(animator->GetBool("Armed"));
  animator->SetInteger("Count", -4);
  EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Count")), -4);
  animator->SetBool("Armed", false);
  EXPECT_FALSE(animator->GetBool("Armed"));
}

TEST(AnimatorTransitions, ConditionsTriggersAndExitTimes) {
  engine::Runtime runtime;
  using engine::AnimatorConditionMode;
  using engine::AnimatorParameterType;
  auto controller = AnimatorController::Create({
      .name = "Locomotion",
      .parameters = {{"Speed"}, {"Hit", AnimatorParameterType::Trigger}, {"Grounded", AnimatorParameterType::Bool, 1.0f}},
      .layers = {{.name = "Base Layer",
                  .states = {{.name = "Idle", .loop = true,
                              .transitions = {{"Run", {{AnimatorConditionMode::Greater, "Speed", 0.1f}}}}},
                             {.name = "Run", .loop = true,
                              .transitions = {{"Idle", {{AnimatorConditionMode::Less, "Speed", 0.1f}}},
                                              {"Fall", {{AnimatorConditionMode::IfNot, "Grounded"}}, 0.5f}}},
                             {.name = "Fall", .loop = true},
                             {.name = "Flinch", .length = 0.5f}},
                  .anyStateTransitions = {{"Flinch", {{AnimatorConditionMode::If, "Hit"}}}}}},
  });
  auto animator = GameObject::Create("A")->AddComponent<Animator>(controller);
  auto is = [&](const char* name) { return animator->GetCurrentAnimatorStateInfo(0).IsName(name); };

  runtime.Step();
  EXPECT_TRUE(is("Idle"));
  animator->SetFloat("Speed", 2.0f);
  runtime.Step();
  EXPECT_TRUE(is("Run"));
  animator->SetFloat("Speed", 0.0f);
  runtime.Step();
  EXPECT_TRUE(is("Idle"));

  // The transition hangs on the layer and not on Idle, so it can be taken from whichever state is
  // current.
  animator->SetTrigger("Hit");
  runtime.Step();
  EXPECT_TRUE(is("Flinch"));
  // The flinch lasts 0.5 s, or 30 frames, and then returns to the default. A trigger that stayed
  // set would start it again.
  runtime.RunFrames(30);
  EXPECT_TRUE(is("Idle")) << "the trigger was used up; the flinch ended";
  animator->SetTrigger("Hit");
  animator->ResetTrigger("Hit");
  runtime.Step();
  EXPECT_TRUE(is("Idle"));

  // Leaving the ground only counts from half way through the run's loop.
  animator->SetFloat("Speed", 2.0f);
  runtime.Step();
  ASSERT_TRUE(is("Run"));
  animator->SetBool("Grounded", false);
  // With an exit time of 0.5 the change is due about 30 frames into the one-second run: 28 frames
  // are too few, 30 are enough. Speed stays at 2, so the way back to Idle remains closed.
  runtime.RunFrames(28);
  EXPECT_TRUE(is("Run"));
  runtime.RunFrames(2);
  EXPECT_TRUE(is("Fall"));
}

// A state that ends has two ways on: a transition of its own that has come due, or the fallback to
// the default state. The transition must win, or the windup would drop to Idle and the swing would
// never play.
TEST(AnimatorTransitions, AStatesOwnTransitionAtItsEndWinsOverTheReturnToTheDefault) {
  struct Case {
    const char* name;
    float exitTime;
    double frameTime;
    int frames;  // to the end of the windup
  };
  // In the first case 30 frames reach 0.5 s, where exit time and end coincide. In the second the
  // exit lies at 0.45 s, and the second frame runs from 0.3 s to 0.6 s, over both points at once.
  const Case cases[] = {
      {"exit time 1 at 60 frames per second", 1.0f, 1.0 / 60.0, 30},
      {"a long frame over the exit time and the end at once", 0.9f, 0.3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Runtime runtime;
    runtime.SetFrameDeltaTime(c.frameTime);
    auto controller = AnimatorController::Create({
        .name = "Combo",
        .layers = {{.name = "Base Layer",
                    .states = {{.name = "Idle", .loop = true},
                               {.name = "Windup",
                                .length = 0.5f,
                                .transitions = {{.destination = "Swing", .exitTime = c.exitTime}}},
                               {.name = "Swing", .length = 0.5f}}}},
    });
    auto animator = GameObject::Create("A")->AddComponent<Animator>(controller);
    animator->Play("Windup", 0);
    runtime.RunFrames(c.frames);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Swing"));
    // The swing is as long as the windup, and the extra frame keeps rounding from leaving it
    // unfinished.
    runtime.RunFrames(c.frames + 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the swing has no way on";
  }
}

TEST(AnimatorController, RejectsBrokenDefinitions) {
  using engine::AnimatorConditionMode;
  using engine::AnimatorParameterType;
  using Definition = AnimatorController::Definition;
  // Wraps the states in a layer that is otherwise valid, so that a definition breaks just the rule
  // under test.
  auto layer = [](std::vector<engine::AnimatorState> states) {
    return engine::AnimatorLayer{.name = "Base Layer", .states = std::move(states)};
  };
  struct Case {
    // Part of the error message expected for this definition, so a refusal for another reason
    // fails the test.
    const char* fault;
    Definition definition;
  };
  const Case cases[] = {
      {"no layers", {.name = "C"}},
      {"has no states", {.name = "C", .layers = {layer({})}}},
      {"needs a positive length", {.name = "C", .layers = {layer({{.name = "S", .length = 0.0f}})}}},
      {"has a negative speed", {.name = "C", .layers = {layer({{.name = "S", .speed = -1.0f}})}}},
      {"state 'S' is not unique", {.name = "C", .layers = {layer({{.name = "S"}, {.name = "S"}})}}},
      {"parameter 'P' is not unique", {.name = "C", .parameters = {{"P"}, {"P"}}, .layers = {layer({{.name = "S"}})}}},
      {"lies outside 0..1", {.name = "C", .layers = {layer({{.name = "S", .events = {{1.5f, "Hit"}}}})}}},
      {"default state 'X' does not exist",
       {.name = "C", .layers = {{.name = "L", .defaultState = "X", .states = {{.name = "S"}}}}}},
      {"transition to unknown state 'X'", {.name = "C", .layers = {layer({{.name = "S", .transitions = {{"X"}}}})}}},
      {"unknown parameter 'P'",
       {.name = "C", .layers = {layer({{.name = "S", .transitions = {{"S", {{AnimatorConditionMode::If, "P"}}}}}})}}},
      {"does not fit parameter 'P'",
       {.name = "C", .parameters = {{"P", AnimatorParameterType::Float}},
        .layers = {layer({{.name = "S", .transitions = {{"S", {{AnimatorConditionMode::If, "P"}}}}}})}}},
  };
  for (const Case& c : cases) {
    try {
      AnimatorController::Create(c.definition);
      // Reached only when Create did not throw. An exception other than invalid_argument is not
      // caught here, and GoogleTest reports it as a failure.
      ADD_FAILURE() << "accepted: " << c.fault;
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
    }
  }
}

}  // namespace

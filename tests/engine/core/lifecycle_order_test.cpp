/*
 * Pins down the order and the frame in which a component's callbacks run as objects are created,
 * activated, disabled, reparented and destroyed. Recorder components write lines such as "a.Awake"
 * to a shared journal, and On attaches a handler that runs as part of the named callback. Creating
 * or activating an object runs Awake and OnEnable at once, while Start and the per-frame callbacks
 * wait for a step of the runtime. To hook Awake, a test must attach the handler while the object
 * is inactive or a construction scope is open, as otherwise Awake has run before the recorder is
 * returned.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/core/recording_component.h"

namespace core_test {
namespace {

using engine::GameObject;
using engine::Ref;
using Lines = std::vector<std::string>;

class LifecycleOrderTest : public CoreTest {};

TEST_F(LifecycleOrderTest, AComponentRunsAwakeEnableThenStartBeforeItsFirstUpdate) {
  auto recorder = Recorded("a");
  EXPECT_EQ(journal.Texts(), (Lines{"a.Awake", "a.OnEnable"}));
  EXPECT_EQ(journal.FrameOf("a.Awake"), 0);
  runtime.Step();
  runtime.Step();
  EXPECT_EQ(journal.Texts(), (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                    "a.Update", "a.LateUpdate"}));
  EXPECT_EQ(journal.FrameOf("a.Start"), 1);
}

// Awake and Start happen once in a component's life, while OnEnable repeats with each activation.
// The child's Start ran in the step before the parent was switched off and on, and the second
// activation does not bring it back.
TEST_F(LifecycleOrderTest, AwakeWaitsUnderAnInactiveParentUntilTheFirstActivation) {
  auto parent = Make("parent");
  parent->SetActive(false);
  auto child = Recorded("child", parent);
  runtime.Step();
  EXPECT_EQ(journal.Texts(), Lines{});

  parent->SetActive(true);
  EXPECT_EQ(journal.Texts(), (Lines{"child.Awake", "child.OnEnable"}));
  runtime.Step();
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(journal.Count("child.Awake"), 1);
  EXPECT_EQ(journal.Count("child.OnEnable"), 2);
  EXPECT_EQ(journal.Count("child.Start"), 1);
}

// The whole tree gets its Awakes before the first OnEnable, so an OnEnable may rely on the others
// being awake. The walk is depth first: "leaf", a child of "left", comes before "right".
// Deactivation uses the same parent-first order, not the reverse.
TEST_F(LifecycleOrderTest, ActivationGoesParentBeforeChildrenComponentsInOrderAwakesFirst) {
  auto root = Make("root");
  root->SetActive(false);
  Record(root, "root1");
  Record(root, "root2");
  auto left = Make("left", root);
  Record(left, "left1");
  Record(left, "left2");
  Recorded("leaf", left);
  Recorded("right", root);

  root->SetActive(true);
  EXPECT_EQ(journal.Texts(),
            (Lines{"root1.Awake", "root2.Awake", "left1.Awake", "left2.Awake", "leaf.Awake", "right.Awake",
                   "root1.OnEnable", "root2.OnEnable", "left1.OnEnable", "left2.OnEnable", "leaf.OnEnable",
                   "right.OnEnable"}));
  journal.Clear();
  root->SetActive(false);
  EXPECT_EQ(journal.Texts(), (Lines{"root1.OnDisable", "root2.OnDisable", "left1.OnDisable", "left2.OnDisable",
                                    "leaf.OnDisable", "right.OnDisable"}));
}

TEST_F(LifecycleOrderTest, ActivatingAnActiveObjectOrDeactivatingAnInactiveOneDoesNothing) {
  auto recorder = Recorded("a");
  auto object = recorder->gameObject();
  object->SetActive(true);
  EXPECT_EQ(journal.Count("a.OnEnable"), 1);
  object->SetActive(false);
  object->SetActive(false);
  EXPECT_EQ(journal.Count("a.OnDisable"), 1);

  // A child's own flag changing under an inactive parent does not change its hierarchy state.
  auto child = Recorded("child", object);
  // The parent was switched off above, so the child stays inactive in the hierarchy whatever its
  // own flag says, and not even Awake runs.
  child->gameObject()->SetActive(false);
  child->gameObject()->SetActive(true);
  EXPECT_EQ(journal.Texts("child."), Lines{});
  EXPECT_FALSE(child->gameObject()->activeInHierarchy());
  EXPECT_TRUE(child->gameObject()->activeSelf());
}

TEST_F(LifecycleOrderTest, StartForAnObjectCreatedInUpdateComesInTheNextFramesStartPass) {
  auto spawner = Recorded("spawner");
  spawner->On("Update", [this](Recorder&) {
    // The new object wakes inside the Update of frame 2, but that frame's start pass is over. It
    // therefore gets neither Update nor LateUpdate in frame 2, since both wait for Start.
    if (engine::Time::frameCount() == 2) Recorded("spawned");
  });
  runtime.RunFrames(3);
  EXPECT_EQ(journal.FrameOf("spawned.Awake"), 2);
  EXPECT_EQ(journal.FrameOf("spawned.OnEnable"), 2);
  EXPECT_EQ(journal.FrameOf("spawned.Start"), 3);
  EXPECT_EQ(journal.FramesOf("spawned.Update"), (std::vector<std::int64_t>{3}));
  EXPECT_EQ(journal.FramesOf("spawned.LateUpdate"), (std::vector<std::int64_t>{3}));
  // The start pass runs before anyone's Update of frame 3.
  auto texts = journal.Texts();
  // Gives the position of a text in the journal. Start and Update both carry frame number 3, so
  // only their positions can show which came first; a missing text would give the size of the
  // list.
  auto at = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) - texts.begin(); };
  EXPECT_LT(at("spawned.Start"), at("spawned.Update"));
}

TEST_F(LifecycleOrderTest, StartWaitsForTheFirstEnablingAndRunsOnce) {
  auto recorder = Recorded("late");
  // Creation has already run OnEnable once. With the two later enablings that makes the three
  // counted at the end, while Start, held back for two frames, runs in frame 3 and is not
  // repeated.
  recorder->set_enabled(false);
  runtime.RunFrames(2);
  EXPECT_EQ(journal.Count("late.Start"), 0);
  EXPECT_EQ(journal.Count("late.Update"), 0);

  recorder->set_enabled(true);
  runtime.Step();
  recorder->set_enabled(false);
  recorder->set_enabled(true);
  runtime.Step();
  EXPECT_EQ(journal.FramesOf("late.Start"), (std::vector<std::int64_t>{3}));
  EXPECT_EQ(journal.FramesOf("late.Update"), (std::vector<std::int64_t>{3, 4}));
  EXPECT_EQ(journal.Count("late.OnEnable"), 3);
}

TEST_F(LifecycleOrderTest, AComponentDisabledInAwakeGetsNoEnableUntilEnabled) {
  engine::Ref<Recorder> recorder;
  auto object = Make("a");
  // The object is inactive while the handler is attached, so that its first Awake finds the
  // handler in place.
  object->SetActive(false);
  recorder = Record(object);
  recorder->On("Awake", [](Recorder& self) { self.set_enabled(false); });
  object->SetActive(true);
  runtime.Step();
  // There is no OnDisable either, because the component was disabled before OnEnable had run.
  EXPECT_EQ(journal.Texts(), (Lines{"a.Awake"}));
  recorder->set_enabled(true);
  runtime.Step();
  EXPECT_EQ(journal.Texts(), (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleOrderTest, DeactivatingAnAncestorDisablesAndStopsFrameCallbacks) {
  auto root = Recorded("root");
  auto child = Recorded("child", root->gameObject());
  runtime.Step();
  root->gameObject()->SetActive(false);
  EXPECT_EQ(journal.Texts("OnDisable"), (Lines{"root.OnDisable", "child.OnDisable"}));
  EXPECT_FALSE(child->isActiveAndEnabled());
  runtime.Step();
  EXPECT_EQ(journal.Count("child.Update"), 1);
  root->gameObject()->SetActive(true);
  runtime.Step();
  EXPECT_EQ(journal.Count("child.Update"), 2);
  EXPECT_EQ(journal.Count("child.Start"), 1);
}

TEST_F(LifecycleOrderTest, ReparentingUnderAnInactiveObjectDisablesAndBackEnables) {
  auto hidden = Make("hidden");
  hidden->SetActive(false);
  auto mover = Recorded("mover");
  mover->transform().SetParent(hidden->transformRef());
  EXPECT_EQ(journal.Count("mover.OnDisable"), 1);
  // An empty reference makes the object a root again. The second OnEnable is this return; the
  // first came from creation.
  mover->transform().SetParent({});
  EXPECT_EQ(journal.Count("mover.OnEnable"), 2);
}

TEST_F(LifecycleOrderTest, FixedUpdateRunsOnlyForStartedComponents) {
  // A fixed step as long as the frame gives exactly one FixedUpdate per frame. It comes after
  // Start and before Update, even in the component's first frame.
  runtime.time().fixedDeltaTime = 1.0 / 60.0;
  auto recorder = Recorded("a");
  runtime.RunFrames(2);
  EXPECT_EQ(journal.Texts(), (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                    "a.LateUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

// An exception in any callback is logged and ends only that call: the component's other
// callbacks, the other components and the frame go on.
TEST_F(LifecycleOrderTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  // With one fixed step per frame, a throwing FixedUpdate fails as often as a throwing Update,
  // which the error count below relies on.
  runtime.time().fixedDeltaTime = 1.0 / 60.0;
  const Lines callbacks = {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate",
                           "OnDisable", "OnDestroy"};
  for (const auto& callback : callbacks) {
    SCOPED_TRACE(callback);
    journal.Clear();
    // The error counts are per callback, so what the previous pass logged must not carry over.
    log.Clear();
    auto object = Make("thrower");
    object->SetActive(false);
    auto thrower = Record(object);
    thrower->On(callback, [](Recorder&) { throw std::runtime_error("boom"); });
    auto bystander = Recorded("bystander");
    object->SetActive(true);
    runtime.Step();
    // The destroy takes effect at the end of the next step, so the object still gets a full second
    // frame before OnDisable and OnDestroy.
    engine::Destroy(object);
    engine::Destroy(bystander->gameObject());
    runtime.Step();

    // The throwing callback is listed too, because the recorder writes its line before it runs the
    // handler.
    EXPECT_EQ(journal.Texts("thrower."), (Lines{"thrower.Awake", "thrower.OnEnable", "thrower.Start",
                                                "thrower.FixedUpdate", "thrower.Update", "thrower.LateUpdate",
                                                "thrower.FixedUpdate", "thrower.Update", "thrower.LateUpdate",
                                                "thrower.OnDisable", "thrower.OnDestroy"}));
    EXPECT_EQ(journal.Count("bystander.Update"), 2);
    EXPECT_EQ(journal.Count("bystander.OnDestroy"), 1);
    // The object lives for two frames, so a per-frame callback throws twice and the others once.
    int expectedErrors = (callback == "FixedUpdate" || callback == "Update" || callback == "LateUpdate") ? 2 : 1;
    EXPECT_EQ(log.Count("boom"), expectedErrors);
    EXPECT_EQ(static_cast<int>(Errors().size()), expectedErrors);
  }
}

TEST_F(LifecycleOrderTest, ApplicationPauseAndQuitReachEveryLiveComponentIncludingKeptAlive) {
  auto scene = Recorded("scene");
  auto kept = Recorded("kept");
  engine::DontDestroyOnLoad(kept->gameObject());
  auto inactive = Recorded("inactive");
  inactive->gameObject()->SetActive(false);
  auto disabled = Recorded("disabled");
  disabled->set_enabled(false);
  auto gone = Recorded("gone");
  engine::Destroy(gone->gameObject());
  bool quitHookRan = false;
  runtime.AddQuitHook([&] { quitHookRan = true; });
  // The throwing component is the first to be told, so the calls that follow show that its
  // exception does not stop the round. It throws for the pause and again for the resume, hence two
  // log entries.
  scene->On("OnApplicationPause", [](Recorder&) { throw std::runtime_error("pause failed"); });
  // Completes the pending destroy, so "gone" is missing from the lists below, whereas inactive
  // objects and disabled components are still told.
  runtime.Step();
  journal.Clear();

  runtime.SetApplicationPaused(true);
  runtime.SetApplicationPaused(false);
  runtime.Quit();
  EXPECT_FALSE(runtime.applicationPaused());
  EXPECT_EQ(journal.Texts(),
            (Lines{"scene.OnApplicationPause(true)", "kept.OnApplicationPause(true)",
                   "inactive.OnApplicationPause(true)", "disabled.OnApplicationPause(true)",
                   "scene.OnApplicationPause(false)", "kept.OnApplicationPause(false)",
                   "inactive.OnApplicationPause(false)", "disabled.OnApplicationPause(false)",
                   "scene.OnApplicationQuit", "kept.OnApplicationQuit", "inactive.OnApplicationQuit",
                   "disabled.OnApplicationQuit"}));
  EXPECT_TRUE(quitHookRan);
  EXPECT_EQ(log.Count("pause failed"), 2);
}

TEST_F(LifecycleOrderTest, AddingAComponentToAnActiveObjectCreatesItAtOnce) {
  auto object = Make("a");
  runtime.Step();
  Record(object, "added");
  EXPECT_EQ(journal.Texts(), (Lines{"added.Awake", "added.OnEnable"}));
  runtime.Step();
  EXPECT_EQ(journal.FrameOf("added.Start"), 2);
}

TEST_F(LifecycleOrderTest, AConstructionScopeHoldsAwakeUntilTheWholeTreeIsWired) {
  Ref<Recorder> child;
  bool childSeenInParentAwake = false;
  {
    // While the scope is open, new objects are wired but not woken. Its end runs the Awakes parent
    // first, then the OnEnables, so handlers attached after creation still catch Awake.
    engine::ConstructionScope scope;
    auto parent = Recorded("parent");
    parent->On("Awake", [&](Recorder& self) {
      // The search includes the object it starts from, so 2 means the parent's own recorder and
      // the child's.
      childSeenInParentAwake = self.GetComponentsInChildren<Recorder>().size() == 2;
    });
    child = Recorded("child", parent->gameObject());
    EXPECT_EQ(journal.Texts(), Lines{});
  }
  EXPECT_TRUE(childSeenInParentAwake);
  EXPECT_EQ(journal.Texts(), (Lines{"parent.Awake", "child.Awake", "parent.OnEnable", "child.OnEnable"}));
}

}  // namespace
}  // namespace core_test

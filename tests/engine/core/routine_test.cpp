/*
 * Fixes when routines run, wait and end. StartCoroutine runs a body up to its first wait, the
 * runtime resumes it at the stage the wait names, and it ends by finishing, throwing, being
 * stopped or losing its owner. Tests start small routines on a recorder, step the runtime and
 * compare the journal, where the owner's own callbacks mark the stages around each resume. Owner()
 * uses up frame 1, so a test's first step is frame 2.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/core/recording_component.h"

namespace core_test {
namespace {

using engine::Ref;
using engine::Routine;
using Lines = std::vector<std::string>;
using Frames = std::vector<std::int64_t>;

// Writes "<name> <i>" then waits a frame, `count` times, then "<name> done".
Routine Steps(Journal& journal, std::string name, int count) {
  // The name is taken by value so that the routine's frame keeps a copy across the waits; the
  // journal is a reference and must outlive the routine. A count of 0 skips the loop and so never
  // waits.
  for (int i = 0; i < count; ++i) {
    journal.Add(name + " " + std::to_string(i));
    co_await engine::NextFrame();
  }
  journal.Add(name + " done");
}

// Waits before it writes, so each line marks a resume and nothing is written at the start.
Routine EndOfFrames(Journal& journal, int count) {
  for (int i = 0; i < count; ++i) {
    co_await engine::WaitForEndOfFrame();
    journal.Add("end of frame");
  }
}

// Throws after a wait, so the exception comes up while the runtime is resuming the routine and not
// inside StartCoroutine.
Routine Throws(Journal& journal) {
  journal.Add("before");
  co_await engine::NextFrame();
  throw std::runtime_error("routine broke");
}

// Stops itself from inside its body, by handle or all at once.
struct SelfStopper : engine::Component {
  explicit SelfStopper(Journal& journal) : journal_(&journal) {}
  // The stop comes after the first wait because the handle is assigned once StartCoroutine has
  // returned, which is after this first part has run.
  Routine Body(bool all) {
    journal_->Add("first");
    co_await engine::NextFrame();
    if (all) {
      StopAllCoroutines();
    } else {
      StopCoroutine(handle);
    }
    // Stopping does not cut short code that is already running; it takes hold at the next wait.
    journal_->Add("runs on to the next wait");
    co_await engine::NextFrame();
    journal_->Add("never");
  }
  engine::RoutineHandle handle;
  Journal* journal_;
};

class RoutineTest : public CoreTest {
 protected:
  // A started recorder to own routines.
  Ref<Recorder> Owner(const std::string& name = "owner") {
    auto owner = Recorded(name);
    // Gets Awake, Start and the first Update out of the way, so that the journal, once cleared,
    // holds only what the test causes.
    runtime.Step();
    journal.Clear();
    return owner;
  }
};

TEST_F(RoutineTest, ARoutineRunsSynchronouslyToItsFirstWaitThenAtTheUpdateStage) {
  auto owner = Owner();
  auto handle = owner->StartCoroutine(Steps(journal, "r", 2));
  // Written before any step: the first part runs inside StartCoroutine.
  EXPECT_EQ(journal.Texts(), (Lines{"r 0"}));
  EXPECT_TRUE(handle.IsRunning());
  runtime.Step();
  runtime.Step();
  // In each frame the resume falls after Update and before LateUpdate.
  EXPECT_EQ(journal.Texts(), (Lines{"r 0", "owner.Update", "r 1", "owner.LateUpdate", "owner.Update", "r done",
                                    "owner.LateUpdate"}));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ARoutineThatNeverWaitsIsDoneWhenStartCoroutineReturns) {
  auto owner = Owner();
  auto handle = owner->StartCoroutine(Steps(journal, "r", 0));
  EXPECT_EQ(journal.Texts(), (Lines{"r done"}));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesForGood) {
  auto owner = Owner();
  auto handle = owner->StartCoroutine(Steps(journal, "r", 10));
  runtime.Step();
  owner->gameObject()->SetActive(false);
  // The stop is immediate, with no step in between.
  EXPECT_FALSE(handle.IsRunning());
  runtime.RunFrames(3);
  // Activating the object again gives stopped routines a chance to come back, which they must not
  // take.
  owner->gameObject()->SetActive(true);
  runtime.RunFrames(3);
  EXPECT_EQ(journal.Texts("r "), (Lines{"r 0", "r 1"}));
}

TEST_F(RoutineTest, DeactivatingAnAncestorStopsTheRoutinesBelow) {
  auto parent = Owner("parent");
  auto child = Recorded("child", parent->gameObject());
  auto handle = child->StartCoroutine(Steps(journal, "r", 10));
  // No step has passed since the start, so "r 0" is all the routine had time to write.
  parent->gameObject()->SetActive(false);
  runtime.RunFrames(2);
  parent->gameObject()->SetActive(true);
  runtime.RunFrames(2);
  EXPECT_EQ(journal.Texts("r "), (Lines{"r 0"}));
}

TEST_F(RoutineTest, DisablingOnlyTheComponentLetsItsRoutinesRunOn) {
  auto owner = Owner();
  owner->StartCoroutine(Steps(journal, "r", 2));
  owner->set_enabled(false);
  runtime.RunFrames(2);
  EXPECT_EQ(journal.Texts("r "), (Lines{"r 0", "r 1", "r done"}));
  // The journal was cleared and the component disabled before the next frame, so a count of 0
  // shows that its routine ran on without its Update.
  EXPECT_EQ(journal.Count("owner.Update"), 0);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsTheRoutinesOfADisabledComponentToo) {
  auto owner = Owner();
  auto handle = owner->StartCoroutine(Steps(journal, "r", 10));
  // The component is already disabled when the object goes inactive, so stopping its routines
  // cannot depend on a change from enabled to disabled at that moment.
  owner->set_enabled(false);
  owner->gameObject()->SetActive(false);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAnErrorAndStartsNothing) {
  auto owner = Owner();
  owner->gameObject()->SetActive(false);
  // Calling Steps only creates the routine; its body waits for StartCoroutine. That is why the
  // refusal leaves not even "r 0" in the journal.
  auto handle = owner->StartCoroutine(Steps(journal, "r", 1));
  EXPECT_FALSE(handle);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_TRUE(log.Contains("inactive"));
  owner->gameObject()->SetActive(true);
  runtime.RunFrames(2);
  EXPECT_EQ(journal.Texts("r "), Lines{});
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndNeverResumes) {
  for (bool all : {false, true}) {
    SCOPED_TRACE(all ? "StopAllCoroutines" : "StopCoroutine");
    journal.Clear();
    auto stopper = Make("stopper")->AddComponent<SelfStopper>(journal);
    // The body reads this handle after its first wait, so the assignment must be complete before
    // the first frame runs.
    stopper->handle = stopper->StartCoroutine(stopper->Body(all));
    runtime.RunFrames(3);
    EXPECT_EQ(journal.Texts(), (Lines{"first", "runs on to the next wait"}));
    EXPECT_FALSE(stopper->handle.IsRunning());
  }
}

TEST_F(RoutineTest, StopCoroutineAndStopAllFromOutside) {
  auto owner = Owner();
  auto a = owner->StartCoroutine(Steps(journal, "a", 5));
  auto b = owner->StartCoroutine(Steps(journal, "b", 5));
  auto c = owner->StartCoroutine(Steps(journal, "c", 5));
  owner->StopCoroutine(a);
  runtime.Step();
  owner->StopAllCoroutines();
  runtime.RunFrames(2);
  EXPECT_EQ(journal.Texts(" 0"), (Lines{"a 0", "b 0", "c 0"}));
  // The routine a was stopped before the step, while b and c had one more resume before
  // StopAllCoroutines.
  EXPECT_EQ(journal.Texts(" 1"), (Lines{"b 1", "c 1"}));
  EXPECT_EQ(journal.Texts(" 2"), Lines{});
  EXPECT_FALSE(b.IsRunning());
  // Stopping a routine of another component through this one does nothing.
  auto other = Recorded("other");
  auto d = other->StartCoroutine(Steps(journal, "d", 5));
  owner->StopCoroutine(d);
  EXPECT_TRUE(d.IsRunning());
}

// A wait on a clock or a frame count is kept unlooked-at while it is not due; the wait of a
// stopped routine must still never resume it, neither when it comes due nor later.
TEST_F(RoutineTest, AStoppedRoutineIsNeverResumedByTheWaitItWasStoppedIn) {
  struct Case {
    const char* wait;
    engine::WaitAwaiter awaiter;
    // Each count stops short of the due time. At 1/60 s a frame, 0.05 s is about three frames and
    // is stopped after 2, and 5 s is about 300 and is stopped after 20.
    int framesBeforeStop;
  };
  const std::vector<Case> cases = {
      {"5 s", engine::WaitForSeconds(5.0), 20},
      {"0.05 s", engine::WaitForSeconds(0.05), 2},
      {"0.05 s unscaled", engine::WaitForSecondsRealtime(0.05), 2},
      {"3 frames", engine::Async::DelayFrame(3), 2},
      {"next frame", engine::NextFrame(), 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.wait);
    auto owner = Owner();
    // The lambda captures nothing and takes what it needs as parameters. The lambda object is gone
    // after this statement, but parameters are kept in the routine's frame.
    auto handle = owner->StartCoroutine([](Journal& j, engine::WaitAwaiter wait) -> Routine {
      co_await wait;
      j.Add("resumed");
    }(journal, each.awaiter));
    runtime.RunFrames(each.framesBeforeStop);
    owner->StopCoroutine(handle);
    // The stopped wait must leave the count at once, without waiting until it would have been due.
    EXPECT_EQ(runtime.scheduler().WaitingCount(), 0u);
    // 400 frames are about 6.7 s, long enough for even the 5 s wait to come due.
    runtime.RunFrames(400);
    EXPECT_EQ(journal.Texts("resumed"), Lines{});
    EXPECT_EQ(runtime.scheduler().WaitingCount(), 0u);
  }
}

Routine Child(Journal& journal, int frames) {
  journal.Add("child begins");
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
  journal.Add("child ends");
}

Routine Parent(Journal& journal, int childFrames) {
  journal.Add("parent begins");
  // The parent is suspended while the child waits. With 0 child frames the child ends without
  // suspending and the parent goes straight on.
  co_await Child(journal, childFrames);
  journal.Add("parent goes on");
  co_await engine::NextFrame();
  journal.Add("parent ends");
}

TEST_F(RoutineTest, ANestedRoutineResumesItsParentWhenItEnds) {
  auto owner = Owner();
  owner->StartCoroutine(Parent(journal, 2));
  EXPECT_EQ(journal.Texts(), (Lines{"parent begins", "child begins"}));
  runtime.RunFrames(3);
  // Started after frame 1, the child resumes in frames 2 and 3 and ends in 3. The parent goes on
  // in that same frame, then waits one more and ends in 4.
  EXPECT_EQ(journal.FrameOf("child ends"), 3);
  EXPECT_EQ(journal.FrameOf("parent goes on"), 3);
  EXPECT_EQ(journal.FrameOf("parent ends"), 4);
  EXPECT_EQ(journal.Texts("parent"), (Lines{"parent begins", "parent goes on", "parent ends"}));
}

TEST_F(RoutineTest, ANestedRoutineThatNeverWaitsLetsItsParentGoOnAtOnce) {
  auto owner = Owner();
  owner->StartCoroutine(Parent(journal, 0));
  // No step has run: the whole chain up to the parent's own wait took place inside StartCoroutine.
  EXPECT_EQ(journal.Texts(), (Lines{"parent begins", "child begins", "child ends", "parent goes on"}));
}

TEST_F(RoutineTest, StoppingTheParentStopsTheNestedRoutine) {
  auto owner = Owner();
  auto handle = owner->StartCoroutine(Parent(journal, 5));
  runtime.Step();
  // Only the outer handle is stopped, while the wait in progress belongs to the child. Six more
  // frames would otherwise let both finish.
  owner->StopCoroutine(handle);
  runtime.RunFrames(6);
  EXPECT_EQ(journal.Texts("ends"), Lines{});
  EXPECT_EQ(journal.Texts("goes on"), Lines{});
}

TEST_F(RoutineTest, WaitForEndOfFrameResumesAtTheEndOfThisFrameThenOfTheNext) {
  auto owner = Owner();
  owner->On("Update", [this](Recorder& self) {
    // The check on the frame number starts the routine once, from within the Update stage of frame
    // 3. The first wait can therefore still end in that frame, the second ends in frame 4, and
    // frame 5 shows nothing more.
    if (engine::Time::frameCount() == 3) self.StartCoroutine(EndOfFrames(journal, 2));
  });
  runtime.Step();
  journal.Clear();
  runtime.RunFrames(3);
  EXPECT_EQ(journal.FramesOf("end of frame"), (Frames{3, 4}));
  EXPECT_EQ(journal.Texts(), (Lines{"owner.Update", "owner.LateUpdate", "end of frame", "owner.Update",
                                    "owner.LateUpdate", "end of frame", "owner.Update", "owner.LateUpdate"}));
}

TEST_F(RoutineTest, AWaitUntilIsFirstTestedAtTheNextUpdateStage) {
  auto owner = Owner();
  int tests = 0;
  bool ready = true;
  owner->StartCoroutine([](Journal& j, int& count, bool& flag) -> Routine {
    co_await engine::WaitUntil([&count, &flag] {
      ++count;
      return flag;
    });
    j.Add("condition met");
  }(journal, tests, ready));
  // The condition already holds, yet it has not been looked at when StartCoroutine returns.
  EXPECT_EQ(tests, 0);
  runtime.Step();
  EXPECT_EQ(tests, 1);
  EXPECT_EQ(journal.Texts(), (Lines{"owner.Update", "condition met", "owner.LateUpdate"}));
}

TEST_F(RoutineTest, AWaitUntilResumesOnTheFrameItsConditionHolds) {
  auto owner = Owner();
  int tests = 0;
  bool ready = false;
  owner->StartCoroutine([](Journal& j, int& count, bool& flag) -> Routine {
    co_await engine::WaitUntil([&count, &flag] {
      ++count;
      return flag;
    });
    j.Add("condition met");
  }(journal, tests, ready));
  runtime.RunFrames(3);
  // One test in each of frames 2, 3 and 4.
  EXPECT_EQ(tests, 3);
  ready = true;
  runtime.RunFrames(3);
  // The fourth test, in frame 5, succeeds and resumes the routine; the two frames after it test no
  // more.
  EXPECT_EQ(tests, 4);
  EXPECT_EQ(journal.FramesOf("condition met"), (Frames{5}));
}

TEST_F(RoutineTest, AThrowingWaitConditionIsLoggedOnceAndEndsTheRoutine) {
  auto owner = Owner();
  int tests = 0;
  auto handle = owner->StartCoroutine([](Journal& j, int& count) -> Routine {
    // The return type is spelled out because a body that only throws would be deduced as void.
    co_await engine::WaitUntil([&count]() -> bool {
      ++count;
      throw std::runtime_error("condition broke");
    });
    j.Add("never");
  }(journal, tests));
  runtime.RunFrames(4);
  // Four frames passed, but the failed condition was not tried again.
  EXPECT_EQ(tests, 1);
  EXPECT_EQ(log.Count("condition broke"), 1);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(journal.Texts("never"), Lines{});
}

TEST_F(RoutineTest, WaitForFixedUpdateResumesAfterTheNextFixedStep) {
  // The fixture leaves fixed steps off. A step as long as the frame gives one FixedUpdate per
  // frame, which the expected order relies on.
  runtime.time().fixedDeltaTime = 1.0 / 60.0;
  auto owner = Owner();
  owner->StartCoroutine([](Journal& j) -> Routine {
    co_await engine::WaitForFixedUpdate();
    j.Add("after fixed step");
    co_await engine::WaitForFixedUpdate();
    j.Add("after fixed step");
  }(journal));
  runtime.RunFrames(2);
  EXPECT_EQ(journal.Texts(), (Lines{"owner.FixedUpdate", "after fixed step", "owner.Update", "owner.LateUpdate",
                                    "owner.FixedUpdate", "after fixed step", "owner.Update",
                                    "owner.LateUpdate"}));
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndOnlyItEnds) {
  auto owner = Owner();
  auto broken = owner->StartCoroutine(Throws(journal));
  // Shares the owner and the waits of the failing routine, so it would suffer if the exception
  // escaped into the stage.
  auto healthy = owner->StartCoroutine(Steps(journal, "r", 3));
  runtime.RunFrames(4);
  EXPECT_EQ(log.Count("routine broke"), 1);
  EXPECT_FALSE(broken.IsRunning());
  EXPECT_EQ(journal.Texts("r "), (Lines{"r 0", "r 1", "r 2", "r done"}));
  EXPECT_EQ(journal.Count("owner.Update"), 4);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutinesAtTheEndOfTheFrame) {
  auto owner = Owner();
  owner->StartCoroutine(Steps(journal, "r", 10));
  engine::Destroy(owner->gameObject());
  runtime.RunFrames(3);
  // "r 1" belongs to frame 2: the owner is destroyed at the end of that frame, after the routines
  // have had their turn.
  EXPECT_EQ(journal.Texts("r "), (Lines{"r 0", "r 1"}));
}

TEST_F(RoutineTest, ARoutineStartedFromOnDestroyEndsWithItsOwner) {
  auto owner = Owner();
  owner->On("OnDestroy", [this](Recorder& self) { self.StartCoroutine(Steps(journal, "farewell", 5)); });
  engine::Destroy(owner->gameObject());
  runtime.RunFrames(3);
  // The first part runs at once inside OnDestroy, but its wait is never resumed.
  EXPECT_EQ(journal.Texts("farewell"), (Lines{"farewell 0"}));
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnerAtOnceEndsSafely) {
  auto owner = Owner();
  // The routine holds no reference to its owner: the destroy frees it while the routine runs.
  owner->StartCoroutine([](Journal& j, Recorder& self) -> Routine {
    co_await engine::NextFrame();
    engine::DestroyImmediate(self.gameObject());
    // The routine still runs to its next wait after its owner is gone. The journal belongs to the
    // fixture and remains usable here, but self must not be touched after the destroy.
    j.Add("after destroy");
    co_await engine::NextFrame();
    j.Add("never");
  }(journal, *owner));
  // Without this the test's own reference would keep the component alive and hide a use after the
  // destroy.
  owner.Reset();
  runtime.RunFrames(3);
  // The filter is case-sensitive, so it does not pick up "owner.OnDestroy".
  EXPECT_EQ(journal.Texts("destroy"), (Lines{"after destroy"}));
  EXPECT_EQ(journal.Count("never"), 0);
  EXPECT_EQ(journal.Count("owner.OnDestroy"), 1);
}

}  // namespace
}  // namespace core_test

namespace {

// A capturing lambda written inside the co_await expression lives in the routine's frame across
// the wait. Some compilers destroy such a temporary twice; this pins the toolchain we build with.
class CapturingWaiter : public engine::Component {
 public:
  // Its use count serves as the measure: each living copy adds one, so a copy released twice shows
  // as a count that is too low.
  std::shared_ptr<int> shared = std::make_shared<int>(1);
  bool done = false;

 protected:
  void Start() override { StartCoroutine(Wait()); }

 private:
  engine::Routine Wait() {
    // A local copy held in the routine's frame, separate from the one the lambda captures on the
    // next line.
    auto captured = shared;
    co_await engine::WaitUntil([captured] { return *captured == 2; });
    done = true;
  }
};

TEST(RoutineCaptureTest, ALambdaTemporaryInAWaitIsDestroyedOnce) {
  engine::Runtime runtime;
  auto waiter = engine::GameObject::Create("waiter")->AddComponent<CapturingWaiter>();
  // The condition is tested but stays false, so the lambda has to survive several frames of
  // waiting.
  runtime.RunFrames(3);
  EXPECT_EQ(waiter->shared.use_count(), 3);  // ours, the frame's copy, the lambda's
  *waiter->shared = 2;
  runtime.RunFrames(2);
  EXPECT_TRUE(waiter->done);
  // The routine has ended and released both of its copies exactly once, leaving the component's
  // own.
  EXPECT_EQ(waiter->shared.use_count(), 1);
}

}  // namespace

/*
 * Checks in which frame each task wait ends, where a task's result or exception goes, and what
 * becomes of a task when its starter or the runtime goes away. Calling a task function runs its
 * body at once up to the first wait; the runtime's Steps then resume it. Forget lets a task run on
 * with nobody awaiting it, in which case an exception ends up in the log. The small task functions
 * write to the journal when a wait is over, and the tests compare the recorded frames.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/core/recording_component.h"

namespace core_test {
namespace {

using engine::Task;
namespace Async = engine::Async;
using Lines = std::vector<std::string>;
using Frames = std::vector<std::int64_t>;

// The journal is held by reference across the wait, so it must outlive the task.
Task<> DelayThen(Journal& journal, int milliseconds, bool unscaled = false) {
  co_await Async::Delay(milliseconds, unscaled);
  journal.Add("delay " + std::to_string(milliseconds) + " over");
}

Task<> FramesThen(Journal& journal, int frames) {
  co_await Async::DelayFrame(frames);
  journal.Add("frames " + std::to_string(frames) + " over");
}

Task<int> Answer(int frames) {
  co_await Async::DelayFrame(frames);
  co_return 42;
}

// The message is taken by value, so the task keeps its own copy until it throws. With frames at 0
// there is no wait, and the throw happens during the call that starts the task.
Task<> Fails(int frames, std::string message) {
  if (frames > 0) co_await Async::DelayFrame(frames);
  throw std::runtime_error(message);
}

class TaskTest : public CoreTest {};

TEST_F(TaskTest, ATaskRunsToItsFirstWaitThenAtTheUpdateStage) {
  auto recorder = Recorded("a");
  runtime.Step();
  journal.Clear();
  // The lambda has no captures on purpose: captures live in the lambda object, a temporary that is
  // gone after this statement, while the task runs on. Parameters are kept in the coroutine's own
  // frame.
  [](Journal& j) -> Task<> {
    j.Add("begun");
    co_await Async::NextFrame();
    j.Add("next frame");
    co_await Async::WaitForEndOfFrame();
    j.Add("end of frame");
  }(journal).Forget();
  EXPECT_EQ(journal.Texts(), (Lines{"begun"}));
  runtime.Step();
  // Tasks waiting for the next frame resume after the components' Update and before LateUpdate;
  // end-of-frame waits resume after LateUpdate.
  EXPECT_EQ(journal.Texts(), (Lines{"begun", "a.Update", "next frame", "a.LateUpdate", "end of frame"}));
}

TEST_F(TaskTest, ATaskRunsOnWhileWhatStartedItIsInactive) {
  auto starter = Recorded("starter");
  // The object is switched off right after starting the task. This would stop a routine, but a
  // task does not belong to the object.
  starter->On("Start", [](Recorder& self) {
    DelayThen(self.journal(), 100).Forget();
    self.gameObject()->SetActive(false);
  });
  runtime.RunFrames(10);
  EXPECT_FALSE(starter->gameObject()->activeInHierarchy());
  // 100 ms of 1/60 s frames, from frame 1: frame 7.
  EXPECT_EQ(journal.FramesOf("delay 100 over"), (Frames{7}));
}

TEST_F(TaskTest, ATaskRunsOnAfterWhatStartedItIsDestroyed) {
  auto starter = Recorded("starter");
  FramesThen(journal, 3).Forget();
  engine::Destroy(starter->gameObject());
  runtime.RunFrames(3);
  // The wait began before the first Step, at frame count 0, so three frames later is frame 3.
  EXPECT_EQ(journal.FramesOf("frames 3 over"), (Frames{3}));
}

// A way to start a wait, and the number of frames from the last completed frame to the one in
// which it ends.
struct WaitCase {
  const char* name;
  std::function<Task<>(Journal&)> start;
  int framesLater;
};

TEST_F(TaskTest, EachAsyncWaitResumesOnItsFrame) {
  runtime.RunFrames(4);  // each wait starts between two frames
  const std::vector<WaitCase> cases = {
      {"delay 0 is the next frame", [](Journal& j) { return DelayThen(j, 0); }, 1},
      {"delay of 50 ms is three frames", [](Journal& j) { return DelayThen(j, 50); }, 3},
      {"unscaled delay", [](Journal& j) { return DelayThen(j, 50, true); }, 3},
      {"one frame", [](Journal& j) { return FramesThen(j, 1); }, 1},
      {"five frames", [](Journal& j) { return FramesThen(j, 5); }, 5},
      {"zero frames still waits one", [](Journal& j) { return FramesThen(j, 0); }, 1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    journal.Clear();
    test.start(journal).Forget();
    // No Step lies between the start and this line, so this is the frame count at which the wait
    // began.
    const auto started = runtime.time().frameCount;
    // Longer than the longest wait of five frames, so each case is finished before the next clears
    // the journal.
    runtime.RunFrames(8);
    ASSERT_EQ(journal.Texts().size(), 1u);
    EXPECT_EQ(journal.FrameOf(journal.Texts().front()) - started, test.framesLater);
  }
}

// Both delays write the same text and are told apart by their frames. The unscaled 100 ms end
// after six frames. The scaled delay stands still for 20 frames, then needs six at normal speed:
// frame 26.
TEST_F(TaskTest, TimeScaleZeroFreezesAScaledDelayButNotFramesOrUnscaledDelays) {
  engine::Time::SetTimeScale(0.0f);
  DelayThen(journal, 100).Forget();
  DelayThen(journal, 100, true).Forget();
  FramesThen(journal, 2).Forget();
  runtime.RunFrames(20);
  EXPECT_EQ(journal.FramesOf("frames 2 over"), (Frames{2}));
  EXPECT_EQ(journal.FramesOf("delay 100 over"), (Frames{6}));  // the unscaled one
  engine::Time::SetTimeScale(1.0f);
  runtime.RunFrames(6);
  EXPECT_EQ(journal.FramesOf("delay 100 over"), (Frames{6, 26}));
}

// The condition is not tested when the wait begins but once per frame afterwards: false in frames
// 1 and 2, true in frame 3, and not called again.
TEST_F(TaskTest, AWaitUntilIsFirstTestedAtTheNextUpdateStage) {
  int tests = 0;
  [](Journal& j, int& count) -> Task<> {
    co_await Async::WaitUntil([&count] { return ++count >= 3; });
    j.Add("condition met");
  }(journal, tests).Forget();
  EXPECT_EQ(tests, 0);
  runtime.RunFrames(5);
  EXPECT_EQ(tests, 3);
  EXPECT_EQ(journal.FramesOf("condition met"), (Frames{3}));
}

TEST_F(TaskTest, ATaskResultIsHandedToItsAwaiter) {
  [](Journal& j) -> Task<> {
    int value = co_await Answer(2);
    j.Add("answer " + std::to_string(value));
    // A task that is already complete is awaited without waiting.
    auto done = Answer(0);
    while (!done.IsCompleted()) co_await Async::NextFrame();
    // Read just before the await, so an equal count afterwards proves that no frame passed.
    // Answer(0) was started in frame 2 and completes in frame 3.
    const auto frame = engine::Time::frameCount();
    int again = co_await done;
    j.Add("again " + std::to_string(again) + (engine::Time::frameCount() == frame ? " at once" : " later"));
  }(journal).Forget();
  runtime.RunFrames(4);
  EXPECT_EQ(journal.FramesOf("answer 42"), (Frames{2}));
  EXPECT_EQ(journal.FramesOf("again 42 at once"), (Frames{3}));
}

Task<std::string> Named(int frames) {
  co_await Async::DelayFrame(frames);
  co_return std::string("loaded profile");
}

// Takes the task by value, so each awaiter holds its own handle; the copies share one run and one
// result.
Task<> AwaitShared(Journal& journal, Task<std::string> shared, std::string who) {
  std::string value = co_await shared;
  journal.Add(who + " got " + value);
}

// Two tasks and a routine await the same task. All resume in frame 2, in the order in which they
// began to await.
TEST_F(TaskTest, SeveralAwaitersOfOneTaskAllResumeWithItsResult) {
  auto shared = Named(2);
  AwaitShared(journal, shared, "first").Forget();
  AwaitShared(journal, shared, "second").Forget();
  auto owner = Recorded("owner");
  owner->StartCoroutine([](Journal& j, Task<std::string> task) -> engine::Routine {
    j.Add("routine got " + co_await task);
  }(journal, shared));
  runtime.RunFrames(3);
  EXPECT_EQ(journal.Texts(" got "), (Lines{"first got loaded profile", "second got loaded profile",
                                           "routine got loaded profile"}));
  EXPECT_EQ(journal.FrameOf("second got loaded profile"), 2);
  // Awaited again once complete, it still gives its result.
  AwaitShared(journal, shared, "late").Forget();
  // No Step was run since the late awaiter started, so it got the result immediately.
  EXPECT_EQ(journal.Count("late got loaded profile"), 1);
}

TEST_F(TaskTest, AnUnobservedTaskExceptionIsLogged) {
  Fails(2, "task broke").Forget();
  Fails(0, "broke at once").Forget();
  // Logged before any Step, because this task failed without waiting; the other fails in frame 2.
  EXPECT_EQ(log.Count("broke at once"), 1);
  runtime.RunFrames(3);
  EXPECT_EQ(log.Count("task broke"), 1);
  EXPECT_EQ(log.Count("UnobservedTaskException"), 2);
}

// Awaiting a failed task rethrows its exception at the co_await and counts as observing it, so
// nothing is logged.
TEST_F(TaskTest, AnAwaitedTaskExceptionReachesItsAwaiterAndIsNotUnobserved) {
  [](Journal& j) -> Task<> {
    try {
      co_await Fails(1, "inner broke");
    } catch (const std::runtime_error& error) {
      j.Add(std::string("caught ") + error.what());
    }
  }(journal).Forget();
  runtime.RunFrames(2);
  EXPECT_EQ(journal.Texts(), (Lines{"caught inner broke"}));
  EXPECT_EQ(log.Count("UnobservedTaskException"), 0);
  EXPECT_TRUE(Errors().empty());
}

// The throw ends the wait at its first test, in frame 1. The exception comes out of the co_await,
// skips the line after it and, as nobody awaits the task, is logged as unobserved.
TEST_F(TaskTest, AThrowingWaitConditionFailsTheTask) {
  int tests = 0;
  [](Journal& j, int& count) -> Task<> {
    co_await Async::WaitUntil([&count]() -> bool {
      ++count;
      throw std::runtime_error("condition broke");
    });
    j.Add("never");
  }(journal, tests).Forget();
  runtime.RunFrames(4);
  EXPECT_EQ(tests, 1);
  EXPECT_EQ(log.Count("condition broke"), 1);
  EXPECT_EQ(log.Count("UnobservedTaskException"), 1);
  EXPECT_TRUE(journal.Texts().empty());
}

TEST_F(TaskTest, ARoutineCanAwaitATask) {
  auto owner = Recorded("owner");
  runtime.Step();
  journal.Clear();
  auto handle = owner->StartCoroutine([](Journal& j) -> engine::Routine {
    int value = co_await Answer(2);
    j.Add("routine got " + std::to_string(value));
  }(journal));
  runtime.RunFrames(3);
  // Started after frame 1, and Answer(2) takes two frames: frame 3.
  EXPECT_EQ(journal.FramesOf("routine got 42"), (Frames{3}));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TaskTest, ARoutineStoppedWhileAwaitingATaskNeverResumes) {
  auto owner = Recorded("owner");
  auto handle = owner->StartCoroutine([](Journal& j) -> engine::Routine {
    co_await Answer(2);
    j.Add("never");
  }(journal));
  runtime.Step();
  // Deactivated after frame 1, one frame before the awaited task is due; the frames that follow go
  // well past that point.
  owner->gameObject()->SetActive(false);
  runtime.RunFrames(4);
  EXPECT_EQ(journal.Count("never"), 0);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TaskTest, ATaskStillWaitingWhenTheRuntimeEndsIsFreed) {
  // Checked by the sanitizer builds: the frame must not leak nor be resumed.
  FramesThen(journal, 1000).Forget();
  [](Journal& j) -> Task<> { co_await Answer(1000); j.Add("never"); }(journal).Forget();
  // Two frames are far short of 1000, so both tasks, and the Answer inside the second, are still
  // suspended when the fixture is torn down.
  runtime.RunFrames(2);
  EXPECT_TRUE(journal.Texts().empty());
}

}  // namespace
}  // namespace core_test

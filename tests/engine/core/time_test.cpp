/*
 * Checks game time, unscaled time, fixed steps, waits in seconds and the wall clock against exact
 * frame numbers. The fixture's runtime advances by 1/60 s per frame unless a test changes that, so
 * a wait of 0.1 s must end six frames after it starts. The coroutines at the top write a line when
 * a wait ends; tests start them on the owner component, run a number of frames and compare the
 * recorded frames. Frame counts run on within a test, so later expectations build on the frames
 * already run.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/core/recording_component.h"

namespace core_test {
namespace {

using engine::Routine;
using engine::Time;
using Frames = std::vector<std::int64_t>;

// The name is taken by value, since the routine outlives the call that created it.
Routine Wait(Journal& journal, std::string name, double seconds) {
  co_await engine::WaitForSeconds(seconds);
  journal.Add(name);
}

Routine WaitRealtime(Journal& journal, std::string name, double seconds) {
  co_await engine::WaitForSecondsRealtime(seconds);
  journal.Add(name);
}

Routine NextFrames(Journal& journal, int count) {
  for (int i = 0; i < count; ++i) {
    co_await engine::NextFrame();
    journal.Add("frame wait");
  }
}

// Successive waits, each started where the previous one ended.
Routine Chain(Journal& journal, std::vector<double> waits) {
  // The list is a by-value parameter and lives in the coroutine's frame, so iterating over it
  // stays valid across the waits.
  for (double seconds : waits) {
    co_await engine::WaitForSeconds(seconds);
    // std::to_string prints six decimals, so 0.1 is recorded as "link 0.100000".
    journal.Add("link " + std::to_string(seconds));
  }
}

Routine EndOfFrames(Journal& journal, int count) {
  for (int i = 0; i < count; ++i) co_await engine::WaitForEndOfFrame();
  journal.Add("end-of-frame waits over");
}

class TimeTest : public CoreTest {
 protected:
  // The base class is constructed before this initializer runs, so Recorded can already use the
  // runtime and the journal.
  engine::Ref<Recorder> owner = Recorded("owner");
};

TEST_F(TimeTest, ClocksAdvanceByTheFixedFrameStep) {
  runtime.RunFrames(30);
  EXPECT_EQ(Time::frameCount(), 30);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);
  EXPECT_NEAR(Time::timeAsDouble(), 0.5, 1e-9);
  EXPECT_NEAR(Time::unscaledTimeAsDouble(), 0.5, 1e-9);

  Time::SetTimeScale(0.5f);
  runtime.RunFrames(30);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 120.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
  // 30 frames at full speed give 0.5 s and 30 at half speed add 0.25 s; unscaled time adds the
  // full 0.5 s again.
  EXPECT_NEAR(Time::timeAsDouble(), 0.75, 1e-9);
  EXPECT_NEAR(Time::unscaledTimeAsDouble(), 1.0, 1e-9);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(TimeTest, DeltaTimeInsideAFixedStepIsTheFixedStep) {
  runtime.time().fixedDeltaTime = 0.02;
  float seen = 0.0f;
  owner->On("FixedUpdate", [&](Recorder&) { seen = Time::deltaTime(); });
  runtime.RunFrames(60);
  EXPECT_FLOAT_EQ(seen, 0.02f);
  // Outside the fixed step, deltaTime is the frame's own value again.
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);
  // One second of game time holds fifty fixed steps of 0.02 s.
  EXPECT_EQ(journal.Count("owner.FixedUpdate"), 50);
}

// A negative time scale throws, while a negative fixed step is accepted and becomes 0.
TEST_F(TimeTest, InvalidSettingsAreRefusedOrClamped) {
  EXPECT_THROW(Time::SetTimeScale(-1.0f), std::invalid_argument);
  Time::SetFixedDeltaTime(-0.5f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.0f);
}

TEST_F(TimeTest, TimeScaleZeroStopsSecondsWaitsButNotFrameOrRealtimeWaits) {
  Time::SetTimeScale(0.0f);
  owner->StartCoroutine(Wait(journal, "scaled", 0.1));
  owner->StartCoroutine(WaitRealtime(journal, "realtime", 0.1));
  owner->StartCoroutine(NextFrames(journal, 3));
  runtime.RunFrames(60);
  EXPECT_EQ(journal.Count("scaled"), 0);
  EXPECT_EQ(journal.FramesOf("realtime"), (Frames{6}));
  EXPECT_EQ(journal.FramesOf("frame wait"), (Frames{1, 2, 3}));
  EXPECT_EQ(journal.Count("owner.Update"), 60);
  EXPECT_EQ(Time::timeAsDouble(), 0.0);

  Time::SetTimeScale(1.0f);
  runtime.RunFrames(6);
  // The scaled wait made no progress during the 60 frozen frames, so its six frames start counting
  // there: 60 + 6.
  EXPECT_EQ(journal.FramesOf("scaled"), (Frames{66}));
}

TEST_F(TimeTest, TimeScaleZeroStopsTheFixedSteps) {
  runtime.time().fixedDeltaTime = 1.0 / 60.0;
  owner->StartCoroutine([](Journal& j) -> Routine {
    co_await engine::WaitForFixedUpdate();
    j.Add("fixed wait over");
  }(journal));
  Time::SetTimeScale(0.0f);
  runtime.RunFrames(30);
  EXPECT_EQ(journal.Count("owner.FixedUpdate"), 0);
  EXPECT_EQ(journal.Count("fixed wait over"), 0);

  // Half speed: one fixed step every second frame.
  Time::SetTimeScale(0.5f);
  runtime.RunFrames(4);
  // Each frame adds 1/120 s of game time, so two frames fill one step of 1/60 s. The 30 frozen
  // frames left nothing over, which puts the first step in frame 32.
  EXPECT_EQ(journal.FramesOf("owner.FixedUpdate"), (Frames{32, 34}));
  EXPECT_EQ(journal.FramesOf("fixed wait over"), (Frames{32}));
}

TEST_F(TimeTest, ZeroFixedDeltaTimeMeansNoFixedStepsAndNoBurstAfterwards) {
  owner->StartCoroutine([](Journal& j) -> Routine {
    co_await engine::WaitForFixedUpdate();
    j.Add("fixed wait over");
  }(journal));
  Time::SetFixedDeltaTime(0.0f);
  runtime.RunFrames(120);
  EXPECT_EQ(journal.Count("owner.FixedUpdate"), 0);
  EXPECT_EQ(journal.Count("fixed wait over"), 0);
  EXPECT_EQ(journal.Count("owner.Update"), 120);

  // Turned back on, the steps follow game time from now on, not from when they stopped.
  runtime.time().fixedDeltaTime = 1.0 / 60.0;
  // The 120 frames without steps span two seconds. Had they been saved up, frame 121 would run a
  // burst of steps instead of one.
  runtime.RunFrames(3);
  EXPECT_EQ(journal.FramesOf("owner.FixedUpdate"), (Frames{121, 122, 123}));
  EXPECT_EQ(journal.FramesOf("fixed wait over"), (Frames{121}));
}

TEST_F(TimeTest, ALongFrameRunsSeveralFixedStepsButNeverSpirals) {
  runtime.time().fixedDeltaTime = 1.0 / 60.0;
  runtime.SetFrameDeltaTime(0.05);
  runtime.Step();
  // 0.05 s holds three steps of 1/60 s.
  EXPECT_EQ(journal.Count("owner.FixedUpdate"), 3);
  // Ten seconds in one frame: a capped number of steps, then the backlog is dropped.
  runtime.SetFrameDeltaTime(10.0);
  runtime.Step();
  // Ten seconds would hold 600 steps, but one frame runs at most 50 here.
  EXPECT_EQ(journal.Count("owner.FixedUpdate"), 3 + 50);
  runtime.SetFrameDeltaTime(1.0 / 60.0);
  runtime.Step();
  // A normal frame runs one step again, which shows that the other 550 were dropped and not put
  // off.
  EXPECT_EQ(journal.Count("owner.FixedUpdate"), 3 + 50 + 1);
}

struct ExactCase {
  const char* name;
  std::int64_t startFrame;
  double seconds;
  std::int64_t frames;
};

TEST_F(TimeTest, SecondsWaitsEndOnExactFramesUnderTheFixedStep) {
  const std::vector<ExactCase> cases = {
      {"5.0 s from frame 1", 1, 5.0, 300},  {"5.0 s from frame 7", 7, 5.0, 300},
      {"5.1 s", 9, 5.1, 306},                {"5.2 s", 9, 5.2, 312},
      {"6.4 s", 9, 6.4, 384},                {"0.1 s", 40, 0.1, 6},
      {"one frame's worth", 40, 1.0 / 60.0, 1}, {"5.0 s after ten minutes", 36000, 5.0, 300},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Journal own;  // outlives the runtime, whose teardown still records
    // A fresh runtime restarts the frame count for each case. Create and Time name no runtime, and
    // the case relies on them using this one.
    engine::Runtime local{engine::Runtime::Options{1.0 / 60.0, 0.0}};
    auto waiter = engine::GameObject::Create("waiter")->AddComponent<Recorder>(own);
    // Stops one frame short, so that the hook set next first fires in startFrame itself. For a
    // start in frame 1, no frame is run here.
    local.RunFrames(static_cast<int>(test.startFrame) - 1);
    waiter->On("Update", [&](Recorder& self) {
      if (Time::frameCount() == test.startFrame) self.StartCoroutine(Wait(own, "over", test.seconds));
    });
    // Covers startFrame, the whole wait and one frame more, so a wait that ends one frame late is
    // still recorded and shows its wrong number.
    local.RunFrames(static_cast<int>(test.frames) + 2);
    EXPECT_EQ(own.FramesOf("over"), (Frames{test.startFrame + test.frames}));
  }
}

// Each link starts where the last one ended, so a rounding slip would add up. The first chain ends
// at 6, 18 and 36 (6 + 12 + 18 frames), the second at 300, 306, 312 and 384.
TEST_F(TimeTest, ChainedWaitsAddUpExactly) {
  owner->StartCoroutine(Chain(journal, {0.1, 0.2, 0.3}));
  owner->StartCoroutine(Chain(journal, {5.0, 0.1, 0.1, 1.2}));
  runtime.RunFrames(400);
  EXPECT_EQ(journal.FramesOf("link 0.100000"), (Frames{6, 306, 312}));
  EXPECT_EQ(journal.FramesOf("link 0.200000"), (Frames{18}));
  EXPECT_EQ(journal.FramesOf("link 0.300000"), (Frames{36}));
  EXPECT_EQ(journal.FramesOf("link 5.000000"), (Frames{300}));
  EXPECT_EQ(journal.FramesOf("link 1.200000"), (Frames{384}));
}

// Started in the Update of frame 3, the waits end in frames 3 to 19, one per frame. Counting from
// frame 4 would give 20.
TEST_F(TimeTest, SeventeenEndOfFrameWaitsTakeSeventeenFrames) {
  owner->On("Update", [this](Recorder& self) {
    if (Time::frameCount() == 3) self.StartCoroutine(EndOfFrames(journal, 17));
  });
  runtime.RunFrames(30);
  // The first wait ends at the end of frame 3 itself.
  EXPECT_EQ(journal.FramesOf("end-of-frame waits over"), (Frames{19}));
}

TEST_F(TimeTest, RunSecondsStepsWholeFrames) {
  runtime.RunSeconds(2.0);
  EXPECT_EQ(Time::frameCount(), 120);
  runtime.RunSeconds(0.5);
  EXPECT_EQ(Time::frameCount(), 150);
}

TEST_F(TimeTest, TheWallClockIsInjectedAndApartFromGameTime) {
  auto clock = std::make_shared<engine::ManualWallClock>(1000.0);
  // The test keeps its own pointer to the clock, so it can move it by hand after handing it over.
  runtime.SetWallClock(clock);
  runtime.RunFrames(600);
  EXPECT_EQ(engine::Application::WallClockSeconds(), 1000.0);
  runtime.SetApplicationPaused(true);
  clock->Advance(3600.0);
  EXPECT_EQ(engine::Application::WallClockSeconds(), 4600.0);
  // The 600 frames make ten seconds of unscaled time; advancing the wall clock by an hour adds
  // nothing to it.
  EXPECT_NEAR(Time::unscaledTimeAsDouble(), 10.0, 1e-9);
}

TEST_F(TimeTest, TheTargetFrameRateIsASettingTheGameWrites) {
  engine::Application::SetTargetFrameRate(60);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  // Written through Application and read back through the runtime: both show the same setting.
  EXPECT_EQ(runtime.targetFrameRate(), 60);
}

}  // namespace
}  // namespace core_test

/*
 * Pins down the order of work inside a frame, the frame in which a wait ends, the creation of
 * modules and the repeatability of a whole run. Components, modules, coroutines and tasks all
 * write lines to a Journal, and the tests compare its texts or frame numbers with exact
 * expectations. Tests that compare exact lines first run a frame to get start-up over with, then
 * clear the journal and step through the frames that count.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/core/recording_component.h"

namespace core_test {
namespace {

using engine::Routine;
using Lines = std::vector<std::string>;

// Stands in for physics, agents, animators and tweens.
struct ProbeModule : engine::RuntimeModule {
  // GetModule creates the module with the runtime as its one argument, so the journal has to be
  // handed over separately.
  explicit ProbeModule(engine::Runtime&) {}
  void OnFixedStep() override { journal->Add("module.OnFixedStep"); }
  void OnSimulate() override { journal->Add("module.OnSimulate"); }
  void OnAnimate() override { journal->Add("module.OnAnimate"); }
  void OnTween() override { journal->Add("module.OnTween"); }
  // Must be set before the next Step, because the stage methods write through it without a null
  // test.
  Journal* journal = nullptr;
};

// Its line marks the moment when a requested destruction is carried out, not when it was asked
// for.
struct Victim : engine::Component {
  explicit Victim(Journal& journal) : journal_(&journal) {}
  void OnDestroy() override { journal_->Add("deferred destroy"); }
  Journal* journal_;
};

// The wait and the name are taken by value and so live in the coroutine frame across the
// suspension. The journal is a reference and must outlive the routine.
Routine WaitFor(Journal& journal, engine::WaitAwaiter wait, std::string name) {
  co_await std::move(wait);
  journal.Add(name);
}

engine::Task<> TaskFrame(Journal& journal) {
  co_await engine::Async::DelayFrame(1);
  journal.Add("task frame wait");
}

// The counterpart of WaitFor for tasks: the line appears in the frame in which the wait ends.
engine::Task<> TaskWaitFor(Journal& journal, engine::WaitAwaiter wait, std::string name) {
  co_await std::move(wait);
  journal.Add(name);
}

class FramePipelineTest : public CoreTest {};

// The stages of one frame, in the documented order, with something in each.
TEST_F(FramePipelineTest, OneFrameRunsItsStagesInOrder) {
  // With this step the measured frame holds one fixed step, hence a single FixedUpdate line for
  // each component below.
  runtime.time().fixedDeltaTime = 1.0 / 60.0;
  runtime.GetModule<ProbeModule>().journal = &journal;
  runtime.RegisterScene(1, "extra", [this](engine::Scene&) {
    journal.Add("scene built");
    Recorded("loaded");
  });
  auto probe = Recorded("probe");
  probe->RegisterMethod("Ping", [](engine::Component& self) { static_cast<Recorder&>(self).Note("invoke"); });
  auto victim = Make("victim")->AddComponent<Victim>(journal);
  // Gets the Awake, OnEnable and Start of probe out of the way; in the next frame such lines come
  // from "loaded" alone.
  runtime.Step();

  // Everything asked for during frame 1 happens in frame 2.
  runtime.LoadScene(1, engine::LoadSceneMode::Additive);
  probe->StartCoroutine(WaitFor(journal, engine::WaitForFixedUpdate(), "fixed-step wait"));
  probe->Invoke("Ping", 0.0f);
  probe->StartCoroutine(WaitFor(journal, engine::NextFrame(), "next-frame wait"));
  probe->StartCoroutine(WaitFor(journal, engine::WaitForSeconds(1.0 / 60.0), "seconds wait"));
  probe->StartCoroutine(WaitFor(journal, engine::WaitUntil([] { return true; }), "wait-until"));
  TaskFrame(journal).Forget();
  // Both requests are made in the middle of the measured frame and still finish in it: the wait
  // after LateUpdate, the destruction last of all.
  probe->On("Update", [&](Recorder& self) {
    self.StartCoroutine(WaitFor(journal, engine::WaitForEndOfFrame(), "end-of-frame wait"));
    engine::Destroy(victim->gameObject());
  });
  journal.Clear();
  runtime.Step();

  // The whole list is compared, so an extra line fails as well as a misplaced one. The scene is
  // built first, which lets its component pass through each later stage of the same frame beside
  // probe.
  EXPECT_EQ(journal.Texts(),
            (Lines{"scene built", "loaded.Awake", "loaded.OnEnable",            // scene-load activation
                   "loaded.Start",                                               // start pass
                   "probe.FixedUpdate", "loaded.FixedUpdate", "module.OnFixedStep",  // fixed step
                   "fixed-step wait",
                   "probe.Update", "loaded.Update",                              // Update
                   "probe.invoke", "next-frame wait", "seconds wait", "wait-until",  // update stage
                   "task frame wait",
                   "module.OnSimulate", "module.OnAnimate", "module.OnTween",    // modules
                   "probe.LateUpdate", "loaded.LateUpdate",                      // LateUpdate
                   "end-of-frame wait",                                          // end of frame
                   "deferred destroy"}));                                        // destroys
}

// The update-stage resumption of frame F comes after Update of F: a wait asked for in Update
// (a delay of 0, a wait-until whose condition already holds) still ends in frame F + 1.
TEST_F(FramePipelineTest, WaitsAskedForDuringUpdateEndInTheNextFrameAtTheEarliest) {
  namespace Async = engine::Async;
  int tests = 0;
  // Already true at the first test, so just the time of that test can delay the wait. The count
  // reaches tests through the reference, whichever copy of the lambda is run.
  auto holds = [&tests] {
    ++tests;
    return true;
  };
  using Start = std::function<void(Recorder&)>;
  const std::vector<std::pair<const char*, Start>> cases = {
      {"routine, next frame", [&](Recorder& self) { self.StartCoroutine(WaitFor(journal, engine::NextFrame(), "over")); }},
      {"routine, 0 s", [&](Recorder& self) { self.StartCoroutine(WaitFor(journal, engine::WaitForSeconds(0.0), "over")); }},
      {"routine, wait-until", [&](Recorder& self) { self.StartCoroutine(WaitFor(journal, engine::WaitUntil(holds), "over")); }},
      {"task, delay 0", [&](Recorder&) { TaskWaitFor(journal, Async::Delay(0), "over").Forget(); }},
      {"task, unscaled delay 0", [&](Recorder&) { TaskWaitFor(journal, Async::Delay(0, true), "over").Forget(); }},
      {"task, one frame", [&](Recorder&) { TaskWaitFor(journal, Async::DelayFrame(1), "over").Forget(); }},
      {"task, wait-until", [&](Recorder&) { TaskWaitFor(journal, Async::WaitUntil(holds), "over").Forget(); }},
  };
  auto probe = Recorded("probe");
  runtime.Step();
  for (const auto& test : cases) {
    SCOPED_TRACE(test.first);
    journal.Clear();
    tests = 0;
    bool armed = true;
    const Start& start = test.second;
    probe->On("Update", [&armed, &start](Recorder& self) {
      // Update runs in both Steps below, but the wait may start in the first only; a second start
      // would leave a wait over for the next case.
      if (std::exchange(armed, false)) start(self);
    });
    runtime.Step();
    // Read after the Step, this is the number of the frame in which the wait was asked for. If
    // that is 5, the one "over" line must carry frame 6.
    const auto asked = runtime.time().frameCount;
    EXPECT_EQ(journal.Count("over"), 0);
    EXPECT_EQ(tests, 0) << "a condition is not tested in the frame it was asked for";
    runtime.Step();
    EXPECT_EQ(journal.FramesOf("over"), (std::vector<std::int64_t>{asked + 1}));
  }
}

TEST_F(FramePipelineTest, ModulesAreCreatedOnceAndFound) {
  auto& first = runtime.GetModule<ProbeModule>();
  EXPECT_EQ(&runtime.GetModule<ProbeModule>(), &first);
  EXPECT_EQ(runtime.FindModule<ProbeModule>(), &first);
  struct Absent : engine::RuntimeModule {
    explicit Absent(engine::Runtime&) {}
  };
  // FindModule does not create what it cannot find, unlike GetModule.
  EXPECT_EQ(runtime.FindModule<Absent>(), nullptr);
}

TEST_F(FramePipelineTest, TheSameScriptGivesTheSameFrames) {
  auto run = [] {
    // Declared before the runtime and therefore destroyed after it, as the recorder and the
    // coroutines hold on to this journal.
    Journal own;
    engine::Runtime local{engine::Runtime::Options{1.0 / 60.0, 0.02}};
    auto owner = engine::GameObject::Create("owner")->AddComponent<Recorder>(own);
    owner->RegisterMethod("Note", [](engine::Component& self) { static_cast<Recorder&>(self).Note("invoked"); });
    owner->On("Update", [&own](Recorder& self) {
      // Starts a new round before older waits are over: at 1/60 s a frame, 0.35 s spans 21 frames,
      // or three rounds of 7.
      if (engine::Time::frameCount() % 7 == 0) {
        self.StartCoroutine(WaitFor(own, engine::WaitForSeconds(0.35), "wait"));
        self.Invoke("Note", 0.2f);
        TaskFrame(own).Forget();
      }
    });
    local.RunFrames(120);
    std::vector<std::pair<std::int64_t, std::string>> lines;
    // The frame number is kept with the text, so a line that slips by one frame counts as a
    // difference even when the order is the same.
    for (const auto& entry : own.entries()) lines.emplace_back(entry.frame, entry.text);
    return lines;
  };
  auto first = run();
  // Two empty runs would be equal too. More than 300 lines in 120 frames shows that the script
  // really ran.
  EXPECT_GT(first.size(), 300u);
  EXPECT_EQ(first, run());
}

}  // namespace
}  // namespace core_test

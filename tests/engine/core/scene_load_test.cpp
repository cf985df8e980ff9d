/*
 * Checks when scene loads and unloads take effect and in which order objects are built, woken,
 * disabled and destroyed. SetUp registers one builder callback per scene index; a load call
 * returns before its builder has run, and the builder runs during a later Step. Builders and
 * components write to the shared journal, so a test requests a load, steps the runtime and then
 * compares the recorded lines and frame numbers. Many tests clear the journal between steps to
 * look at one load alone.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/core/recording_component.h"

namespace core_test {
namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Ref;
using engine::SceneLoadTime;
using Lines = std::vector<std::string>;

// One instance at a time: registers in Awake, leaves in OnDestroy (the fighters of two scenes).
struct Singleton : engine::Component {
  // Shared by the whole test process, so a value left by one test would reach the next; SetUp
  // resets it.
  static inline Singleton* instance = nullptr;
  explicit Singleton(Journal& journal) : journal_(&journal) {}
  void Awake() override {
    // The old value must be read before the next line overwrites it, since the text tells whether
    // another instance was still registered.
    journal_->Add(std::string("singleton.Awake ") + (instance ? "sees the old one" : "alone"));
    instance = this;
  }
  void OnDestroy() override {
    // Clears the slot if it still points here. Without the check, an old instance destroyed after
    // a new one had registered would wipe out the new registration.
    if (instance == this) instance = nullptr;
  }
  Journal* journal_;
};

// Records once per frame from a routine, to show when its routines stop.
struct Ticker : engine::Component {
  explicit Ticker(Journal& journal) : journal_(&journal) {}
  void Start() override { StartCoroutine(Tick()); }
  engine::Routine Tick() {
    // The loop has no exit, so ticks stop when the engine stops the routine. The first tick is
    // recorded in the frame of Start, before any wait.
    for (;;) {
      journal_->Add(name() + ".tick");
      co_await engine::NextFrame();
    }
  }
  Journal* journal_;
};

class SceneLoadTest : public CoreTest {
 protected:
  void SetUp() override {
    Singleton::instance = nullptr;
    // Scene n holds objects "s<n>.a" and "s<n>.b" (a child of a), each with a recorder.
    for (int index = 0; index < 4; ++index) {
      std::string prefix = "s" + std::to_string(index);
      // The prefix is captured by value because the builder runs long after this loop's local
      // string is gone.
      runtime.RegisterScene(index, "scene" + std::to_string(index), [this, prefix](engine::Scene&) {
        journal.Add(prefix + " built");
        auto a = Recorded(prefix + ".a");
        Recorded(prefix + ".b", a->gameObject());
      });
    }
    runtime.RegisterScene(10, "lobby", [this](engine::Scene&) {
      Make("lobby fighter")->AddComponent<Singleton>(journal);
    });
    runtime.RegisterScene(11, "fight", [this](engine::Scene&) {
      Make("fight fighter")->AddComponent<Singleton>(journal);
    });
    runtime.RegisterScene(12, "ticking", [this](engine::Scene&) { Make("ticker")->AddComponent<Ticker>(journal); });
  }

  // Build indices in the order the runtime lists its scenes, which the tests compare as well.
  std::vector<int> LoadedIndices() {
    std::vector<int> indices;
    for (auto* scene : runtime.LoadedScenes()) indices.push_back(scene->buildIndex());
    return indices;
  }
};

TEST_F(SceneLoadTest, LoadSceneCompletesAtTheSceneStageOfTheNextFrame) {
  auto watcher = Recorded("watcher");
  // Keeps the watcher out of the single load it requests itself, so that its Update and LateUpdate
  // still show up beside those of the new scene.
  engine::DontDestroyOnLoad(watcher->gameObject());
  watcher->On("Update", [this](Recorder&) {
    if (engine::Time::frameCount() == 2) runtime.LoadScene(1);
  });
  runtime.RunFrames(2);
  EXPECT_EQ(journal.FrameOf("s1 built"), -1);
  // Drops frames 1 and 2, so the list below holds the lines of frame 3 alone.
  journal.Clear();

  runtime.Step();
  // Built and created before the start pass, started before the first Update, all in frame 3.
  EXPECT_EQ(journal.Texts(), (Lines{"s1 built", "s1.a.Awake", "s1.b.Awake", "s1.a.OnEnable", "s1.b.OnEnable",
                                    "s1.a.Start", "s1.b.Start", "watcher.Update", "s1.a.Update", "s1.b.Update",
                                    "watcher.LateUpdate", "s1.a.LateUpdate", "s1.b.LateUpdate"}));
  EXPECT_EQ(journal.FrameOf("s1 built"), 3);
  ASSERT_NE(runtime.ActiveScene(), nullptr);
  EXPECT_EQ(runtime.ActiveScene()->buildIndex(), 1);
  EXPECT_EQ(runtime.ActiveScene()->name(), "scene1");
}

TEST_F(SceneLoadTest, AnUnregisteredSceneIndexThrows) {
  // The index is checked in the call itself: no Step is needed for the exception to appear.
  EXPECT_THROW(runtime.LoadScene(99), engine::KeyNotFoundError);
  EXPECT_THROW(runtime.LoadSceneAsync(99), engine::KeyNotFoundError);
}

TEST_F(SceneLoadTest, ASingleLoadRemovesEveryOldObjectBeforeTheNewSceneIsCreated) {
  runtime.LoadScene(1);
  // Requested before the first load has completed; one Step then finishes both, in the order of
  // the requests.
  runtime.LoadScene(2, LoadSceneMode::Additive);
  runtime.Step();
  auto loose = Recorded("loose");  // made outside any load: the active scene's
  ASSERT_EQ(LoadedIndices(), (std::vector<int>{1, 2}));
  journal.Clear();

  runtime.LoadScene(3);
  runtime.Step();
  auto lines = journal.Texts();
  auto built = std::find(lines.begin(), lines.end(), "s3 built") - lines.begin();
  for (const std::string old : {"s1.a", "s1.b", "s2.a", "s2.b", "loose"}) {
    // A line that was not recorded gives the position lines.size(). A missing OnDisable therefore
    // fails the first check and a missing OnDestroy the second, so neither can slip through.
    auto disabled = std::find(lines.begin(), lines.end(), old + ".OnDisable") - lines.begin();
    auto destroyed = std::find(lines.begin(), lines.end(), old + ".OnDestroy") - lines.begin();
    EXPECT_LT(disabled, destroyed) << old;
    EXPECT_LT(destroyed, built) << old;
  }
  EXPECT_FALSE(loose);
  EXPECT_EQ(LoadedIndices(), (std::vector<int>{3}));
  EXPECT_EQ(runtime.FindLoadedScene(1), nullptr);
}

// Both Awake calls must find the slot empty. If the new scene were created before the old one was
// destroyed, the second line would read "sees the old one".
TEST_F(SceneLoadTest, ASingletonOfTheNewSceneRegistersAfterTheOldOneIsGone) {
  runtime.LoadScene(10);
  runtime.Step();
  runtime.LoadScene(11);
  runtime.Step();
  EXPECT_EQ(journal.Texts("singleton"), (Lines{"singleton.Awake alone", "singleton.Awake alone"}));
  ASSERT_NE(Singleton::instance, nullptr);
  EXPECT_EQ(Singleton::instance->name(), "fight fighter");
}

TEST_F(SceneLoadTest, AnAdditiveLoadKeepsTheLoadedScenesAndTheActiveOne) {
  runtime.LoadScene(1);
  runtime.Step();
  auto first = engine::FindObjectOfType<Recorder>();
  runtime.LoadScene(2, LoadSceneMode::Additive);
  runtime.Step();
  EXPECT_EQ(LoadedIndices(), (std::vector<int>{1, 2}));
  EXPECT_EQ(runtime.ActiveScene()->buildIndex(), 1);
  EXPECT_TRUE(first);
  EXPECT_EQ(journal.Count("s1.a.OnDisable"), 0);
  // Two recorders, a and b, from each of the two scenes.
  EXPECT_EQ(engine::FindObjectsOfType<Recorder>().size(), 4u);
  // New objects go to the active scene.
  EXPECT_EQ(Make("later")->scene()->buildIndex(), 1);
}

// One load time and what it should lead to. framesUntilDone counts Steps after the request.
// progressBeforeDone holds the value after each Step that leaves the load pending, and an empty
// list means the exact values are not compared. With three frames, the values after Steps 1 and 2
// are 0.3 and 0.6, and Step 3 completes the load.
struct AsyncCase {
  const char* name;
  SceneLoadTime loadTime;
  int framesUntilDone;
  std::vector<float> progressBeforeDone;
};

TEST_F(SceneLoadTest, AnAsyncLoadReportsProgressAndTakesTheTimeItIsSetTo) {
  const std::vector<AsyncCase> cases = {
      {"instant", SceneLoadTime::Instant(), 1, {}},
      {"one frame", SceneLoadTime::Frames(1), 1, {}},
      {"three frames", SceneLoadTime::Frames(3), 3, {0.3f, 0.6f}},
      {"half a second", SceneLoadTime::Seconds(0.5), 30, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    runtime.SetSceneLoadTime(test.loadTime);
    // Each case loads scene 2 again, so the previous case's "s2 built" line must go first.
    journal.Clear();
    auto operation = runtime.LoadSceneAsync(2);
    EXPECT_FALSE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 0.0f);
    const auto requested = runtime.time().frameCount;
    std::vector<float> progress;
    // The limit of 100 frames turns a load that does not finish into a failed check instead of an
    // endless loop.
    while (!operation->isDone() && runtime.time().frameCount < requested + 100) {
      runtime.Step();
      if (!operation->isDone()) {
        progress.push_back(operation->progress());
        EXPECT_EQ(journal.FrameOf("s2 built"), -1);
      }
    }
    EXPECT_EQ(runtime.time().frameCount - requested, test.framesUntilDone);
    // The builder runs in the very frame in which the operation turns done, not earlier.
    EXPECT_EQ(journal.FrameOf("s2 built"), runtime.time().frameCount);
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    for (float value : progress) {
      EXPECT_LE(value, 0.9f);
    }
    if (!test.progressBeforeDone.empty()) {
      ASSERT_EQ(progress.size(), test.progressBeforeDone.size());
      for (std::size_t i = 0; i < progress.size(); ++i) EXPECT_NEAR(progress[i], test.progressBeforeDone[i], 1e-5);
    } else if (test.framesUntilDone > 2) {
      // Half a second is 30 frames, so 29 pending values were collected and must have grown. The
      // frame count in the condition matters: the one-frame cases collect nothing, and front() on
      // an empty vector is undefined.
      EXPECT_LT(progress.front(), progress.back());
    }
  }
}

TEST_F(SceneLoadTest, UnloadingASceneDestroysItsObjectsAndStopsTheirRoutines) {
  runtime.LoadScene(1);
  runtime.LoadScene(12, LoadSceneMode::Additive);
  runtime.RunFrames(3);
  auto ticker = engine::FindObjectOfType<Ticker>();
  ASSERT_TRUE(ticker);
  // Loaded and started in frame 1, so it ticks in frames 1, 2 and 3.
  EXPECT_EQ(journal.Count("ticker.tick"), 3);

  auto operation = runtime.UnloadSceneAsync(12);
  EXPECT_FALSE(operation->isDone());
  runtime.Step();
  EXPECT_TRUE(operation->isDone());
  EXPECT_FALSE(ticker);
  EXPECT_EQ(runtime.FindLoadedScene(12), nullptr);
  EXPECT_EQ(LoadedIndices(), (std::vector<int>{1}));
  // Counted after the unloading Step, so the check concerns later frames and leaves open whether
  // the routine ticked during that Step.
  const int ticks = journal.Count("ticker.tick");
  runtime.RunFrames(3);
  EXPECT_EQ(journal.Count("ticker.tick"), ticks);
  // The other scene is untouched.
  EXPECT_EQ(journal.Count("s1.a.OnDisable"), 0);
}

// A scene that is not loaded is no error for the caller: the operation still completes and a
// single warning is logged.
TEST_F(SceneLoadTest, UnloadingASceneThatIsNotLoadedWarnsAndCompletes) {
  auto operation = runtime.UnloadSceneAsync(3);
  runtime.Step();
  EXPECT_TRUE(operation->isDone());
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
}

TEST_F(SceneLoadTest, KeptAliveObjectsSurviveSingleLoadsAndTheirOwnScenesUnload) {
  runtime.LoadScene(1);
  runtime.Step();
  // Marking a child keeps its whole root tree.
  auto child = engine::FindObjectOfType<Recorder>()->gameObject()->transform().GetChild(0)->gameObject();
  engine::DontDestroyOnLoad(child);
  auto root = child->transform().parent()->gameObject();
  ASSERT_EQ(root->name(), "s1.a");
  EXPECT_EQ(root->scene(), &runtime.KeptAliveScene());
  EXPECT_EQ(child->scene(), &runtime.KeptAliveScene());

  runtime.LoadScene(2, LoadSceneMode::Additive);
  runtime.Step();
  runtime.UnloadSceneAsync(1);
  runtime.Step();
  EXPECT_TRUE(root);
  EXPECT_TRUE(child);
  runtime.LoadScene(3);
  runtime.Step();
  EXPECT_TRUE(root);
  EXPECT_TRUE(child);
  EXPECT_EQ(journal.Count("s1.a.OnDisable"), 0);
  EXPECT_EQ(LoadedIndices(), (std::vector<int>{3, engine::Scene::kKeptAliveIndex}));
  // One Update in each of the four Steps: load 1, additive load 2, unload 1, load 3. A lower count
  // would mean the object missed a frame while scenes changed.
  EXPECT_EQ(journal.Count("s1.b.Update"), 4);
}

// The exception stays inside the load. The object made before the throw is kept and goes through
// its normal first frame.
TEST_F(SceneLoadTest, ABuilderThatThrowsIsLoggedAndWhatItMadeIsCreated) {
  runtime.RegisterScene(20, "broken", [this](engine::Scene&) {
    Recorded("made");
    throw std::runtime_error("builder broke");
  });
  runtime.LoadScene(20);
  runtime.Step();
  EXPECT_EQ(log.Count("builder broke"), 1);
  EXPECT_EQ(journal.Texts("made."), (Lines{"made.Awake", "made.OnEnable", "made.Start", "made.Update",
                                          "made.LateUpdate"}));
}

TEST_F(SceneLoadTest, ARoutineOfAKeptAliveObjectRunsAcrossLoads) {
  auto ticker = Make("kept ticker")->AddComponent<Ticker>(journal);
  engine::DontDestroyOnLoad(ticker->gameObject());
  runtime.LoadScene(1);
  runtime.Step();
  runtime.LoadScene(2);
  runtime.Step();
  runtime.Step();
  // One tick per Step, the first from Start in the Step that loads scene 1; neither single load
  // interrupts the routine.
  EXPECT_EQ(journal.Count("kept ticker.tick"), 3);
}

}  // namespace
}  // namespace core_test

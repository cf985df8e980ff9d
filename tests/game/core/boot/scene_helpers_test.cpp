/*
 * Checks four small scene helpers, each on a runtime of its own: delayed activation of objects,
 * keeping an object across scene loads, preparing atlases on entering the lobby, and clearing the
 * sound effects. The activation tests share a fixture that hides objects, starts the component and
 * measures when each object turns active. The others load scenes or call the helper directly and
 * look at the state before and after a Step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "game/core/audio_manager.h"
#include "game/core/boot/delayed_scene_activation.h"
#include "game/core/boot/dont_destroy_on_load_object.h"
#include "game/core/boot/lobby_scene_manager.h"
#include "game/data/atlas_loader.h"
#include "tests/support/log_capture.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Frames of 10 ms let the tested delays end exactly on a frame: 200 ms is 20 of them.
constexpr double kFrame = 1.0 / 100.0;

// A tie goes to the even neighbour: 1234.5 becomes 1234 and 12.5 becomes 12, where rounding half
// up would give 1235 and 13.
TEST(DelayedSceneActivationTest, DelaysAreWholeMillisecondsOfTheSinglePrecisionProductRoundedHalfToEven) {
  struct Case {
    float seconds;
    int milliseconds;
  };
  // 1.2345 and 0.0125 give a product of exactly .5 in single precision (not in double).
  const Case cases[] = {{0.2f, 200}, {1.2345f, 1234}, {0.0125f, 12}, {1.0015f, 1002}, {0.0f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(DelayedSceneActivation::DelayMilliseconds(c.seconds), c.milliseconds);
  }
}

// Objects that start inactive, each with its delay, under one activation component.
class DelayedActivationTest : public ::testing::Test {
 protected:
  DelayedActivationTest() : runtime(engine::Runtime::Options{kFrame, 0.02}) {}

  Ref<GameObject> Hidden(const char* name) {
    auto object = GameObject::Create(name);
    object->SetActive(false);
    return object;
  }

  // Runs the component's start; times below count from it.
  void Start(std::vector<DelayInfo> infos) {
    // The entries are assigned after the component is added but before the Step in which its start
    // reads them.
    GameObject::Create("Activation")->AddComponent<DelayedSceneActivation>()->delayInfos = std::move(infos);
    runtime.Step();
    start = engine::Time::timeAsDouble();
  }

  // The milliseconds after the start at which `object` became active.
  long ActivatedAt(const Ref<GameObject>& object) {
    // An object that is already active gives the current time, not the time it was activated, so
    // objects must be queried in order of their delays. The search stops after 300 frames, or 3 s,
    // with -1.
    for (int frame = 0; frame < 300 && !object->activeSelf(); ++frame) runtime.Step();
    return object->activeSelf() ? std::lround((engine::Time::timeAsDouble() - start) * 1000.0) : -1;
  }

  engine::Runtime runtime;
  double start = 0.0;
};

TEST_F(DelayedActivationTest, TheDefaultDelayActivatesAfter200Ms) {
  auto object = Hidden("Panel");
  DelayInfo info;
  info.objectToDelay = object;
  Start({info});
  EXPECT_EQ(ActivatedAt(object), 200);
}

TEST_F(DelayedActivationTest, EntriesRunSideBySideAndAMissingObjectEndsOnlyItsOwnDelay) {
  testing_support::LogCapture log;
  auto slow = Hidden("Slow");
  auto quick = Hidden("Quick");
  auto last = Hidden("Last");
  // Run one after another, these entries would reach Quick only after 0.5 + 0.1 + 0.2 = 0.8 s;
  // side by side it appears at 200 ms. The second entry has no object and accounts for the single
  // error counted below.
  Start({{0.5f, slow}, {0.1f, {}}, {0.2f, quick}, {1.0f, last}});
  EXPECT_EQ(ActivatedAt(quick), 200);
  EXPECT_EQ(ActivatedAt(slow), 500);
  EXPECT_EQ(ActivatedAt(last), 1000);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
}

TEST(DontDestroyOnLoadObjectTest, ItsObjectOutlivesASingleModeLoad) {
  engine::Runtime runtime;
  Ref<GameObject> kept;
  Ref<GameObject> plain;
  runtime.RegisterScene(0, "First", [&](engine::Scene&) {
    kept = GameObject::Create("Kept");
    kept->AddComponent<Utils::DontDestroyOnLoadObject>();
    plain = GameObject::Create("Plain");
  });
  runtime.RegisterScene(1, "Second", [](engine::Scene&) {});
  runtime.LoadScene(0);
  runtime.Step();
  // This load replaces the first scene, which destroys Plain and turns its Ref false.
  runtime.LoadScene(1);
  runtime.Step();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(plain);
  // The surviving object belongs to the special kept-alive scene, not to the second scene.
  EXPECT_EQ(kept->scene()->buildIndex(), engine::Scene::kKeptAliveIndex);
}

TEST(LobbySceneManagerTest, EveryLoadOfTheLobbyPreparesTheAtlasesAgain) {
  engine::Runtime runtime;
  runtime.RegisterScene(2, "Lobby",
                        [](engine::Scene&) { GameObject::Create("Lobby")->AddComponent<Manager::LobbySceneManager>(); });
  runtime.RegisterScene(3, "Fight", [](engine::Scene&) {});
  Data::AtlasLoader& atlases = Data::AtlasLoader::Instance();
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    // The loader outlives the scenes, so its atlases are cleared before each visit; otherwise
    // those of the first visit would satisfy the second check.
    atlases.AnimalMixIconAtlas.reset();
    atlases.TrophyRankAtlas.reset();
    runtime.LoadScene(2);
    runtime.Step();
    EXPECT_NE(atlases.AnimalMixIconAtlas, nullptr);
    EXPECT_NE(atlases.TrophyRankAtlas, nullptr);
    // Leaving for another scene removes the lobby, so the next pass builds a new manager.
    runtime.LoadScene(3);
    runtime.Step();
  }
}

TEST(LobbySceneManagerTest, AddSfxGameplayClearsTheEffectsAndEndsAtTheEndOfTheFrame) {
  engine::Runtime runtime;
  auto audio = GameObject::Create("UIRoot")->AddComponent<Manager::AudioManager>();
  // Gives the audio manager time to fill its dictionary; the assertion below makes sure there is
  // something to clear.
  runtime.RunFrames(20);
  ASSERT_FALSE(audio->sfxDictionary.empty());
  // The effects are cleared before the call returns. Only the rest waits for the end of the frame,
  // which is why the task is still open until the next Step.
  engine::Task<> cleared = Manager::LobbySceneManager::AddSfxGameplay();
  EXPECT_TRUE(audio->sfxDictionary.empty());
  EXPECT_FALSE(cleared.IsCompleted());
  runtime.Step();
  EXPECT_TRUE(cleared.IsCompleted());
}

}  // namespace

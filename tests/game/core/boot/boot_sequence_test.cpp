/*
 * Steps a simulated engine runtime through the boot flow and checks what happens at which
 * millisecond. The fixture registers three scenes, builds the loading scene on demand, and takes
 * the moment RunLoading fires as time zero. Helpers then step frame by frame until a condition
 * holds or a time is reached, so each test walks its timeline forwards and cannot look back. Ad
 * calls are timed by a subclass that notes the engine time, while analytics events are read from
 * the scoped SDK. The last test drives the boot scene's own delay on a separate runtime.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/settings.h"
#include "engine/ui/image.h"
#include "game/core/boot/idle.h"
#include "game/core/boot/loading.h"
#include "game/services/handle_appsflyer.h"
#include "game/services/handle_fire_base.h"
#include "game/services/max_manager.h"
#include "platform/ads/mediation_sdk.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/attribution/attribution_sdk.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Sixty frames a second put every multiple of 50 ms exactly on a frame: 300 ms is 18 frames and
// 5100 ms is 306. That is why most expected times below can be compared for equality.
constexpr double kFrame = 1.0 / 60.0;

// The ad manager over the SDK stand-in, noting when the boot sequence calls it.
class RecordingAds : public MAX_Manager {
 public:
  // Engine time in seconds of the first call under each name; a missing key means the call has not
  // been made yet.
  std::map<std::string, double> calledAt;

  // The time is noted before the base class runs, so the call counts from the moment it is made,
  // whatever the base then does with it.
  void Init() override {
    Note("Init");
    MAX_Manager::Init();
  }
  void ShowAOA(Action callback, bool ignoreCapping) override {
    Note("ShowAOA");
    MAX_Manager::ShowAOA(std::move(callback), ignoreCapping);
  }
  void ShowBanner() override {
    Note("ShowBanner");
    MAX_Manager::ShowBanner();
  }

 private:
  // emplace leaves an existing key alone, so a repeated call cannot overwrite the time of the
  // first one.
  void Note(const std::string& call) { calledAt.emplace(call, engine::Time::timeAsDouble()); }
};

// Scenes 0 and 1 as the boot meets them: an empty boot scene, then the loading scene with its
// bar, its camera, the sequence and the kept-alive services; scene 2 is an empty lobby.
class LoadingSequenceTest : public ::testing::Test {
 protected:
  // Registering a scene only stores its builder, so bar, camera, loading and ads stay empty until
  // scene 1 is loaded.
  LoadingSequenceTest() : runtime(engine::Runtime::Options{kFrame, 0.02}) {
    runtime.SetWallClock(std::make_shared<engine::ManualWallClock>(50'000.0));
    runtime.RegisterScene(0, "Boot", [](engine::Scene&) { GameObject::Create("BootMarker"); });
    runtime.RegisterScene(1, "Loading", [this](engine::Scene&) { BuildLoading(); });
    runtime.RegisterScene(2, "Lobby", [](engine::Scene&) { GameObject::Create("LobbyMarker"); });
  }

  // Fills the fixture's references from inside the scene load. The services are marked to be kept
  // alive because scene 1 is unloaded at the end of the sequence and the ads must outlive it.
  void BuildLoading() {
    camera = GameObject::Create("LoadingCamera");
    camera->AddComponent<engine::Camera>();
    bar = GameObject::Create("LoadingBar")->AddComponent<engine::Image>();
    bar->set_fillAmount(0.0f);
    loading = GameObject::Create("Loading")->AddComponent<Loading>();
    loading->loadingBar = bar;
    loading->loadingCamera = camera;
    auto services = GameObject::Create("Services");
    ads = services->AddComponent<RecordingAds>();
    ads->dontDestroyOnLoad = true;
    services->AddComponent<HandleFireBase>()->dontDestroyOnLoad = true;
    services->AddComponent<HandleAppsflyer>()->dontDestroyOnLoad = true;
  }

  // Boot scene, then the loading scene on top, up to the frame the sequence starts in; its start
  // time is the origin of every time below.
  void StartSequence() {
    // Each load request is followed by a Step, because the scene is built in the next frame and
    // not inside LoadScene.
    runtime.LoadScene(0);
    runtime.Step();
    runtime.LoadScene(1, engine::LoadSceneMode::Additive);
    runtime.Step();
    ASSERT_TRUE(loading);
    // Without a pending call the loop below would end at once and the origin would be a time at
    // which the sequence never began.
    ASSERT_TRUE(loading->IsInvoking("RunLoading"));
    while (loading->IsInvoking("RunLoading")) runtime.Step();
    // The loop ends after the very frame in which the invoke fired, so this is the time RunLoading
    // was entered.
    start = engine::Time::timeAsDouble();
  }

  // Milliseconds from the sequence's start.
  long Ms(double time) const { return std::lround((time - start) * 1000.0); }
  // Rounding to whole milliseconds absorbs the error of adding up 1/60 s: frame 383 lies at
  // 6383.33 ms and reads as 6383.
  long Now() const { return Ms(engine::Time::timeAsDouble()); }

  // Steps until `done` holds (at most 20 s); the milliseconds at that frame.
  long RunUntil(const std::function<bool()>& done) {
    // The condition is tested before each step, so one that already holds costs no frame and gives
    // the current time. After 1200 frames without success the result is -1, which matches none of
    // the expected times.
    for (int frame = 0; frame < 20 * 60 && !done(); ++frame) runtime.Step();
    return done() ? Now() : -1;
  }
  void RunToMs(long ms) {
    while (Now() < ms) runtime.Step();
  }

  bool Reported(const std::string& event) {
    for (const auto& logged : analytics->events()) {
      if (logged.name == event) return true;
    }
    return false;
  }

  // Declared first, so it is built before the scoped settings and SDKs and destroyed after them
  // and the references.
  engine::Runtime runtime;
  engine::ScopedSettingsStore settings{std::make_shared<engine::MemorySettingsStore>()};
  platform::ScopedMediationSdk sdk;
  platform::ScopedAnalyticsSdk analytics;
  platform::ScopedAttributionSdk attribution;
  Ref<GameObject> camera;
  Ref<engine::Image> bar;
  Ref<Loading> loading;
  Ref<RecordingAds> ads;
  double start = 0.0;
};

TEST_F(LoadingSequenceTest, StartsOneFrameAfterTheLoadingSceneStarts) {
  runtime.LoadScene(0);
  runtime.Step();
  runtime.LoadScene(1, engine::LoadSceneMode::Additive);
  runtime.Step();
  // The invoke is read while still waiting, since its due time is lost once it fires. It must lie
  // one frame ahead, about 0.0167 s.
  const auto pending = runtime.scheduler().PendingInvokes(*loading);
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].method, "RunLoading");
  EXPECT_NEAR(pending[0].dueTime - engine::Time::timeAsDouble(), kFrame, 1e-6);
}

// Where the lobby load ends within its 3 s wait, and where it takes 1 s longer than the wait.
struct LobbyLoadCase {
  const char* name;
  engine::SceneLoadTime loadTime;
  // This and the two fields below are milliseconds from the sequence's start.
  long appOpen;
  long banner;
  long openApp;
};

class LoadingTimelineTest : public LoadingSequenceTest, public ::testing::WithParamInterface<LobbyLoadCase> {};

// The waits must stay in timeline order, since each one continues from the frame where the
// previous one stopped.
TEST_P(LoadingTimelineTest, AsksForTheAppOpenAdAndTheBannerAndReportsTheOpeningAfterTheLobbyLoaded) {
  runtime.SetSceneLoadTime(GetParam().loadTime);
  StartSequence();
  EXPECT_EQ(RunUntil([&] { return ads->calledAt.count("Init") > 0; }), 300);
  // Only a lower bound, because the frame in which the lobby appears depends on the load time of
  // the case.
  EXPECT_GE(RunUntil([&] { return runtime.FindLoadedScene(2) != nullptr; }), 1300);
  EXPECT_EQ(RunUntil([&] { return ads->calledAt.count("ShowAOA") > 0; }), GetParam().appOpen);
  ASSERT_NE(runtime.FindLoadedScene(2), nullptr);
  EXPECT_EQ(RunUntil([&] { return ads->calledAt.count("ShowBanner") > 0; }), GetParam().banner);
  EXPECT_EQ(RunUntil([&] { return Reported("open_app"); }), GetParam().openApp);
  // Checks the time noted inside the call against the one found by stepping, so the call was made
  // in that very frame.
  EXPECT_EQ(Ms(ads->calledAt.at("ShowAOA")), GetParam().appOpen);
}

// The slow load moves all three times by 500 ms, from 5000 to 5500 for the first, while the gaps
// of 100 ms between them stay. The case name becomes part of the test name, so it must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(LobbyLoads, LoadingTimelineTest,
                         ::testing::Values(LobbyLoadCase{"WithinTheWait", engine::SceneLoadTime::Instant(), 5000, 5100,
                                                         5200},
                                           LobbyLoadCase{"FourSeconds", engine::SceneLoadTime::Seconds(4.0), 5500,
                                                         5600, 5700}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingSequenceTest, FillsTheBarInStepsAndHidesTheCameraBeforeWaitingForTheLobby) {
  StartSequence();
  RunToMs(200);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.2f);
  RunToMs(1300);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.4f);
  // The fill must rest at 0.4 for the whole 3 s between these two checks, even though the lobby is
  // loaded meanwhile.
  RunToMs(4300);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.4f);
  EXPECT_TRUE(camera->activeSelf());
  RunToMs(4800);
  EXPECT_FALSE(camera->activeSelf());
  // Toward 0.7 from 4.3 s; the fill toward 1 takes over at 5.2 s, before it gets there.
  EXPECT_GT(bar->fillAmount(), 0.4f);
  EXPECT_LT(bar->fillAmount(), 0.7f);
}

TEST_F(LoadingSequenceTest, LoadsTheLobbyOnTopAndUnloadsBothBootScenesAt6400Ms) {
  StartSequence();
  RunToMs(1300);
  RunUntil([&] { return runtime.FindLoadedScene(2) != nullptr; });
  EXPECT_NE(runtime.FindLoadedScene(0), nullptr);
  EXPECT_NE(runtime.FindLoadedScene(1), nullptr);

  // 6383 ms is frame 383, the last one before the unload at 6400 ms, which is frame 384.
  RunToMs(6400 - 17);
  EXPECT_NE(runtime.FindLoadedScene(1), nullptr);
  EXPECT_NE(runtime.FindLoadedScene(0), nullptr);
  // The last fill lasts 3 s from 5.2 s: the bar is never seen full.
  EXPECT_GT(bar->fillAmount(), 0.7f);
  EXPECT_LT(bar->fillAmount(), 1.0f);
  // One frame of slack is allowed for the loading scene and two for the boot scene, so the two
  // unloads may finish in successive frames.
  const long unloaded = RunUntil([&] { return runtime.FindLoadedScene(1) == nullptr; });
  EXPECT_GE(unloaded, 6400);
  EXPECT_LE(unloaded, 6400 + 17);
  RunUntil([&] { return runtime.FindLoadedScene(0) == nullptr; });
  EXPECT_LE(Now(), 6400 + 34);

  // The lobby stays, with the kept-alive services.
  EXPECT_NE(runtime.FindLoadedScene(2), nullptr);
  // A Ref turns false once its object is destroyed: the ads were kept alive, while the Loading
  // component went with its scene.
  EXPECT_TRUE(ads);
  EXPECT_FALSE(loading);
}

TEST(IdleTest, LoadsTheLoadingSceneOnTopOfTheBootScene1500MsAfterItsStart) {
  engine::Runtime runtime(engine::Runtime::Options{kFrame, 0.02});
  Ref<Idle> idle;
  runtime.RegisterScene(0, "Boot", [&](engine::Scene&) { idle = GameObject::Create("Idle")->AddComponent<Idle>(); });
  runtime.RegisterScene(1, "Loading", [](engine::Scene&) { GameObject::Create("LoadingMarker"); });
  runtime.LoadScene(0);
  runtime.Step();
  runtime.Step();
  const auto pending = runtime.scheduler().PendingInvokes(*idle);
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].method, "LoadLoading");
  // The delay was set in the first Step and the clock has moved on one frame since. The remaining
  // 1483.3 ms plus that frame of 16.7 ms give 1500.
  EXPECT_EQ(std::lround((pending[0].dueTime - engine::Time::timeAsDouble() + kFrame) * 1000.0), 1500);

  while (idle->IsInvoking("LoadLoading")) runtime.Step();
  // The frame in which the invoke fires only requests the load; the scene is there after the
  // following Step.
  EXPECT_EQ(runtime.FindLoadedScene(1), nullptr);
  runtime.Step();
  EXPECT_NE(runtime.FindLoadedScene(1), nullptr);
  EXPECT_NE(runtime.FindLoadedScene(0), nullptr);
}

}  // namespace

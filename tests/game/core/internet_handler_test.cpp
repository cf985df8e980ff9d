/*
 * Checks how network reachability is turned into a connected state and into an overlay that is
 * shown while there is no connection. The first test compares the helper and the handler for each
 * reachability value. The fixture then builds a handler with an overlay and steps it in
 * quarter-second frames, changing the reachability between ticks. A probe on the overlay counts
 * real switches, which tells a repeated setting of the same state from a change.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/core/check_connection_helper.h"
#include "game/core/internet_handler.h"
#include "platform/reachability/reachability.h"

namespace {

using platform::NetworkReachability;
using platform::Reachability;
using platform::ScopedReachability;
using ProjectUtils::CheckConnectionHelper;

// Counts how often the overlay is really switched on and off.
class ActivationProbe : public engine::Component {
 public:
  // Setting an object to the state it already has does not raise these counters, so they count
  // changes and not ticks.
  int enables = 0;
  int disables = 0;

 protected:
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

TEST(CheckConnectionHelperTest, CarrierDataAndLocalNetworkCountAsConnected) {
  struct Case {
    NetworkReachability reachability;
    bool connected;
  };
  const Case cases[] = {
      {NetworkReachability::NotReachable, false},
      {NetworkReachability::ReachableViaCarrierDataNetwork, true},
      {NetworkReachability::ReachableViaLocalAreaNetwork, true},
  };
  engine::Runtime runtime;
  auto handler = engine::GameObject::Create("InternetHandler")->AddComponent<InternetHandler>();
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.reachability));
    // Lives for one pass of the loop, so each case sets its own reachability.
    ScopedReachability network(c.reachability);
    EXPECT_EQ(CheckConnectionHelper::IsConnected(), c.connected);
    // Despite its name, the result is true when there is a connection and false when there is
    // none.
    EXPECT_EQ(CheckConnectionHelper::CheckIfOpenConnectionPopup(), c.connected);
    EXPECT_EQ(CheckConnectionHelper::GetIsConnected(), c.connected);
    EXPECT_EQ(handler->isInternetAvailable(), c.connected);
    EXPECT_EQ(handler->InternetAvailable(), c.connected);
  }
}

// Quarter-second frames; the watch's first tick comes one second after the frame it starts in.
class InternetHandlerTest : public ::testing::Test {
 protected:
  // Four frames of 0.25 s make one second, so ticks fall exactly on every fourth frame after the
  // start.
  static constexpr int kFramesPerSecond = 4;

  InternetHandlerTest() : runtime_(engine::Runtime::Options{0.25, 0.02}) {}

  // A handler with the overlay as its first child, in the given scene state.
  void Build(bool overlayActive) {
    auto root = engine::GameObject::Create("InternetHandler");
    // The overlay must be a child before the handler is added, because the handler looks for its
    // first child at that moment.
    overlay_ = engine::GameObject::Create("InternetNotAvailableCanvas", root->transformRef());
    probe_ = overlay_->AddComponent<ActivationProbe>();
    overlay_->SetActive(overlayActive);
    // Adding the probe and setting the scene state may already have counted; the tests count from
    // here.
    probe_->enables = probe_->disables = 0;
    handler_ = root->AddComponent<InternetHandler>();
  }
  // Runs the frame of the handler's start; the next second ends on the first tick.
  void StartWatch() { runtime_.Step(); }
  void RunSeconds(int seconds) { runtime_.RunFrames(seconds * kFramesPerSecond); }

  ScopedReachability network_{NetworkReachability::ReachableViaLocalAreaNetwork};
  engine::Runtime runtime_;
  engine::Ref<engine::GameObject> overlay_;
  engine::Ref<ActivationProbe> probe_;
  engine::Ref<InternetHandler> handler_;
};

// No frame is run: the overlay is found and the handler moved to the kept-alive scene while the
// component is being added.
TEST_F(InternetHandlerTest, OverlayDefaultsToFirstChildAndHandlerIsKeptAlive) {
  Build(true);
  EXPECT_EQ(handler_->internetNotAvailableCanvas, overlay_);
  ASSERT_NE(handler_->owner().scene(), nullptr);
  EXPECT_EQ(handler_->owner().scene()->buildIndex(), engine::Scene::kKeptAliveIndex);
}

TEST_F(InternetHandlerTest, OverlaySetInTheSceneIsKept) {
  auto other = engine::GameObject::Create("OtherOverlay");
  auto root = engine::GameObject::Create("InternetHandler");
  engine::GameObject::Create("FirstChild", root->transformRef());
  // On an inactive object the handler's setup waits for activation, which leaves room to assign
  // the overlay first. The extra child shows that an assigned overlay wins over the default.
  root->SetActive(false);
  auto handler = root->AddComponent<InternetHandler>();
  handler->internetNotAvailableCanvas = other;
  root->SetActive(true);
  EXPECT_EQ(handler->internetNotAvailableCanvas, other);
}

TEST_F(InternetHandlerTest, OverlayKeepsItsSceneStateForTheFirstSecond) {
  Build(true);
  StartWatch();
  // Three frames are 0.75 s, so the overlay still shows although the network is reachable; the
  // fourth frame brings the first tick and hides it.
  runtime_.RunFrames(kFramesPerSecond - 1);
  EXPECT_TRUE(overlay_->activeSelf());
  runtime_.Step();
  EXPECT_FALSE(overlay_->activeSelf());
}

TEST_F(InternetHandlerTest, EachChangeOfNetworkSwitchesTheOverlayOnceAtTheNextTick) {
  Build(false);
  StartWatch();
  // Stops right after a tick, so the change below has to wait a full four frames for the next one.
  RunSeconds(2);

  Reachability::Set(NetworkReachability::NotReachable);
  runtime_.RunFrames(kFramesPerSecond - 1);
  EXPECT_FALSE(overlay_->activeSelf()) << "shown before the next tick";
  runtime_.Step();
  EXPECT_TRUE(overlay_->activeSelf());
  // Three more ticks find the network still missing, and the count must stay at one.
  RunSeconds(3);
  EXPECT_EQ(probe_->enables, 1);

  Reachability::Set(NetworkReachability::ReachableViaCarrierDataNetwork);
  runtime_.Step();
  EXPECT_TRUE(overlay_->activeSelf());
  runtime_.RunFrames(kFramesPerSecond - 1);
  EXPECT_FALSE(overlay_->activeSelf());
  RunSeconds(3);
  EXPECT_EQ(probe_->disables, 1);
  EXPECT_EQ(probe_->enables, 1);
}

TEST_F(InternetHandlerTest, TicksEverySecondOfUnscaledTimeWhileTheGameClockIsStopped) {
  Build(false);
  StartWatch();
  // Stopped only after the watch has started; from here scaled time stands still, so a tick can
  // come from unscaled time alone.
  engine::Time::SetTimeScale(0.0f);
  Reachability::Set(NetworkReachability::NotReachable);
  RunSeconds(1);
  EXPECT_TRUE(overlay_->activeSelf());

  // Every tick sets the overlay again, changed or not: hiding it by hand lasts one second.
  overlay_->SetActive(false);
  runtime_.RunFrames(kFramesPerSecond - 1);
  EXPECT_FALSE(overlay_->activeSelf());
  runtime_.Step();
  EXPECT_TRUE(overlay_->activeSelf());
}

TEST_F(InternetHandlerTest, WatchGoesOnAcrossSceneLoads) {
  runtime_.RegisterScene(0, "Boot", [this](engine::Scene&) { Build(false); });
  runtime_.RegisterScene(1, "Lobby", [](engine::Scene&) {});
  // This Step both builds the boot scene and runs the handler's start in it.
  runtime_.LoadScene(0);
  StartWatch();
  runtime_.LoadScene(1);
  Reachability::Set(NetworkReachability::NotReachable);
  // The scene change happens within this second, and the first tick after it must still reach the
  // overlay. That needs the handler and its child to survive the load.
  RunSeconds(1);
  ASSERT_TRUE(handler_);
  EXPECT_TRUE(overlay_->activeSelf());
}

TEST_F(InternetHandlerTest, HandlerWithoutOverlayJustWatches) {
  auto handler = engine::GameObject::Create("InternetHandler")->AddComponent<InternetHandler>();
  StartWatch();
  // With no child there is nothing to show, so two ticks without a network must pass without
  // ending the watch.
  Reachability::Set(NetworkReachability::NotReachable);
  RunSeconds(2);
  EXPECT_FALSE(handler->internetNotAvailableCanvas);
  EXPECT_TRUE(handler->internetObservable.running());
}

}  // namespace

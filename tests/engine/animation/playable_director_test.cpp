/*
 * Drives a timeline director frame by frame and checks which named methods it calls, in which
 * frame, and how its state and time change. The fixture binds the track name "Chest" to an object
 * whose recorder logs the calls, so a test plays the director, advances the runtime and compares
 * the log. Frames last 1/60 s unless a test changes that, so the 1 s timeline takes 60 of them.
 */
#include <gtest/gtest.h>

#include "engine/animation/playable_director.h"
#include "engine/core/engine.h"
#include "tests/engine/animation/event_recorder.h"
#include "tests/support/log_capture.h"

namespace {

using animation_tests::EventRecorder;
using engine::GameObject;
using engine::PlayableDirector;
using engine::PlayState;
using engine::Ref;
using engine::TimelineAsset;

using Calls = std::vector<EventRecorder::Call>;

// A chest-opening timeline of 1 s calling a receiver below the screen.
class DirectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = GameObject::Create("UnlockScreen");
    auto chest = GameObject::Create("Chest", screen->transformRef());
    receiver = chest->AddComponent<EventRecorder>(std::vector<std::string>{"PlaySound", "PlaySmoke", "ShowClaim"});
    // The events are listed out of time order, so playback depends on the asset sorting them:
    // ShowClaim comes first here yet fires last.
    director = screen->AddComponent<PlayableDirector>(std::make_shared<TimelineAsset>(
        "ChestOpen", 1.0,
        std::vector<engine::TimelineEvent>{{1.0, "Chest", "ShowClaim"}, {0.0, "Chest", "PlaySound"},
                                           {0.5, "Chest", "PlaySmoke"}}));
    director->SetBinding("Chest", chest);
  }

  // Declared first, so it is constructed before the references below and destroyed after them.
  engine::Runtime runtime;
  Ref<GameObject> screen;
  Ref<EventRecorder> receiver;
  Ref<PlayableDirector> director;
};

TEST_F(DirectorTest, PlaysFromTheStartFiresEachEventOnceAndStopsAtTheEnd) {
  EXPECT_EQ(director->state(), PlayState::Stopped);
  EXPECT_DOUBLE_EQ(director->duration(), 1.0);
  director->Play();
  EXPECT_EQ(receiver->calls, (Calls{{"PlaySound", 0}})) << "time 0 fires within Play";
  EXPECT_EQ(director->state(), PlayState::Playing);

  runtime.RunFrames(30);
  EXPECT_NEAR(director->time(), 0.5, 1e-9);
  // 30 + 29 frames put the time at 59/60 s, still short of the end. The next step reaches 1.0,
  // fires the event placed exactly there and stops, which sets the time back to 0.
  runtime.RunFrames(29);
  EXPECT_EQ(director->state(), PlayState::Playing);
  runtime.Step();
  EXPECT_EQ(director->state(), PlayState::Stopped);
  EXPECT_EQ(director->time(), 0.0);
  EXPECT_EQ(receiver->calls, (Calls{{"PlaySound", 0}, {"PlaySmoke", 30}, {"ShowClaim", 60}}));
  runtime.RunFrames(60);
  EXPECT_EQ(receiver->calls.size(), 3u);
}

TEST_F(DirectorTest, PlayAgainRestartsAndStopEndsWithoutEvents) {
  director->Play();
  // 40 frames reach 0.67 s: past PlaySmoke at 0.5 and before ShowClaim at 1.0. After the restart,
  // 30 more reach 0.5 again, hence the second smoke.
  runtime.RunFrames(40);
  director->Play();
  EXPECT_EQ(director->time(), 0.0);
  EXPECT_EQ(receiver->Count("PlaySound"), 2);
  runtime.RunFrames(30);
  EXPECT_EQ(receiver->Count("PlaySmoke"), 2);

  director->Stop();
  runtime.RunFrames(60);
  EXPECT_EQ(director->state(), PlayState::Stopped);
  EXPECT_EQ(receiver->Count("ShowClaim"), 0);
}

TEST_F(DirectorTest, PauseHoldsResumeGoesOn) {
  director->Play();
  runtime.RunFrames(20);
  director->Pause();
  // Would end the timeline if paused frames counted. Just the 20 + 10 playing frames do, which
  // reach 0.5 s and fire PlaySmoke once.
  runtime.RunFrames(100);
  EXPECT_EQ(director->state(), PlayState::Paused);
  EXPECT_NEAR(director->time(), 20.0 / 60.0, 1e-9);
  director->Resume();
  runtime.RunFrames(10);
  EXPECT_EQ(receiver->Count("PlaySmoke"), 1);
  director->Resume();  // only from paused
  EXPECT_EQ(director->state(), PlayState::Playing);
}

TEST_F(DirectorTest, ScaledTimeByDefaultUnscaledOnRequest) {
  engine::Time::SetTimeScale(0.0f);
  director->Play();
  runtime.RunFrames(120);
  EXPECT_EQ(director->time(), 0.0);
  EXPECT_EQ(director->state(), PlayState::Playing);

  // Switches the clock during playback: with the time scale still 0, 60 unscaled frames cover the
  // whole second.
  director->set_timeUpdateMode(engine::DirectorUpdateMode::UnscaledGameTime);
  runtime.RunFrames(60);
  EXPECT_EQ(director->state(), PlayState::Stopped);
  EXPECT_EQ(receiver->Count("ShowClaim"), 1);
}

TEST_F(DirectorTest, SwitchingOffStopsAndAnInactiveDirectorDoesNotPlay) {
  director->Play();
  runtime.RunFrames(10);
  screen->SetActive(false);
  EXPECT_EQ(director->state(), PlayState::Stopped);

  testing_support::LogCapture log;
  director->Play();
  EXPECT_EQ(director->state(), PlayState::Stopped);
  EXPECT_EQ(log.Count("cannot play: it is not active and enabled"), 1);
  // Reactivation does not resume the run: 60 frames would have passed the 0.5 s mark.
  screen->SetActive(true);
  runtime.RunFrames(60);
  EXPECT_EQ(receiver->Count("PlaySmoke"), 0);

  auto empty = GameObject::Create("Empty")->AddComponent<PlayableDirector>();
  empty->Play();
  EXPECT_EQ(log.Count("cannot play: it has no timeline"), 1);
  EXPECT_EQ(empty->duration(), 0.0);
}

TEST_F(DirectorTest, AnEventThatStopsOrRestartsEndsTheStepsEvents) {
  // Smoke and claim fall into one long step; the smoke handler stops the director.
  receiver->RegisterMethod("PlaySmoke", [this](engine::Component&) { director->Stop(); });
  director->Play();
  runtime.SetFrameDeltaTime(2.0);
  runtime.Step();
  EXPECT_EQ(receiver->Count("ShowClaim"), 0);
  EXPECT_EQ(director->state(), PlayState::Stopped);

  receiver->RegisterMethod("PlaySmoke", [this](engine::Component&) { director->Play(); });
  director->Play();
  runtime.Step();
  EXPECT_EQ(receiver->Count("ShowClaim"), 0);
  EXPECT_EQ(director->state(), PlayState::Playing);
  // The restarted run begins at 0 and does not take over the rest of the 2 s step.
  EXPECT_EQ(director->time(), 0.0);
}

TEST_F(DirectorTest, UnboundTracksMissingReceiversAndGoneTargets) {
  testing_support::LogCapture log;
  // "Nothing" has no binding, "Self" is bound to an object without a Fade method, and "Gone" to a
  // destroyed one. The events at 0.0 are due within Play, the one at 0.1 during the frames after
  // it.
  auto other = GameObject::Create("Other")->AddComponent<PlayableDirector>(std::make_shared<TimelineAsset>(
      "Outro", 0.5,
      std::vector<engine::TimelineEvent>{{0.0, "Nothing", "Fade"}, {0.0, "Self", "Fade"}, {0.1, "Gone", "Fade"}}));
  other->SetBinding("Self", other->gameObject());
  auto gone = GameObject::Create("Gone");
  other->SetBinding("Gone", gone);
  engine::DestroyImmediate(gone);
  other->Play();
  runtime.RunFrames(30);
  EXPECT_EQ(log.Count("track 'Nothing' is not bound, event 'Fade' dropped"), 1);
  EXPECT_EQ(log.Count("Timeline event 'Fade' of 'Outro' on 'Other' has no receiver"), 1);
  EXPECT_EQ(log.lines().size(), 2u) << "a destroyed target is skipped silently";
}

TEST_F(DirectorTest, ACopyIsStoppedAndBoundToItsOwnTree) {
  director->Play();
  auto copy = engine::Instantiate(screen);
  auto copyDirector = copy->GetComponent<PlayableDirector>();
  EXPECT_EQ(copyDirector->state(), PlayState::Stopped);
  auto copyChest = copy->transform().Find("Chest");
  // The binding pointed at a child of the copied tree, so it is redirected to the matching child
  // of the copy.
  EXPECT_EQ(copyDirector->GetBinding("Chest"), copyChest->gameObject());

  auto copyReceiver = copyChest->GetComponent<EventRecorder>();
  copyReceiver->calls.clear();  // copied with the recorder
  copyDirector->Play();
  EXPECT_EQ(copyReceiver->Count("PlaySound"), 1);
  EXPECT_EQ(receiver->Count("PlaySound"), 1);
}

TEST(Director, AnEventCanDestroyTheDirectorsObjectAtOnce) {
  engine::Runtime runtime;
  {
    // No reference outlives the object, so the director must keep itself alive while it fires.
    auto screen = GameObject::Create("Screen");
    auto closer = screen->AddComponent<EventRecorder>(std::vector<std::string>{"Second"});
    closer->RegisterMethod("Close", [](engine::Component& self) { engine::DestroyImmediate(self.gameObject()); });
    // Both events share 0.5 s and run in listed order, so Close destroys the object while Second
    // is still pending. The empty log below shows that Second is dropped without a message.
    auto director = screen->AddComponent<PlayableDirector>(std::make_shared<TimelineAsset>(
        "Outro", 1.0, std::vector<engine::TimelineEvent>{{0.5, "Screen", "Close"}, {0.5, "Screen", "Second"}}));
    director->SetBinding("Screen", screen);
    director->Play();
  }
  testing_support::LogCapture log;
  runtime.RunFrames(60);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(engine::FindObjectOfType<PlayableDirector>(), nullptr);
}

TEST(TimelineAsset, KeepsEventsInTimeOrderAndRejectsTimesOutsideItsDuration) {
  // Two events share time 1.0 and must keep their listed order, so the ordering has to be stable.
  // An event exactly at the duration, 2.0, is accepted; 1.5 in an asset of 1.0 is not.
  TimelineAsset asset("Intro", 2.0,
                      {{1.0, "A", "Second"}, {0.0, "A", "First"}, {1.0, "A", "Third"}, {2.0, "A", "Last"}});
  std::vector<std::string> order;
  for (const auto& event : asset.events()) order.push_back(event.method);
  EXPECT_EQ(order, (std::vector<std::string>{"First", "Second", "Third", "Last"}));
  EXPECT_THROW(TimelineAsset("Bad", 1.0, {{1.5, "A", "Late"}}), std::invalid_argument);
  EXPECT_THROW(TimelineAsset("Bad", -1.0), std::invalid_argument);
}

}  // namespace

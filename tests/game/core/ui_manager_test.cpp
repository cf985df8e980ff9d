/*
 * Tests how UIManager opens and closes screens by name, with and without an outro to wait for.
 * `Build` creates inactive screens under one root and hands their list to the manager; the tests
 * then call `OpenUI` or `CloseUI` and look at active states, animation states and the recorded
 * events. Without an outro a switch completes inside the call, while a playing outro delays it by
 * frames of scaled time. The order of events matters as much as the end state, because the new
 * screen has to be up before the old one goes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/playable_director.h"
#include "engine/core/engine.h"
#include "game/core/ui_manager.h"

namespace {

using engine::GameObject;
using engine::Ref;
using Manager::UIManager;

// Outlives the fixtures, so SetUp empties it; otherwise events of one test would show up in the
// exact comparisons of the next.
std::vector<std::string> events;

// A screen that records when it refreshes itself and when it hides.
class RecordingScreen : public UI::UIBase {
 protected:
  void EnableFunc() override { events.push_back(name() + " enable"); }
  void OnDisable() override { events.push_back(name() + " disable"); }
};

class UIManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { events.clear(); }

  // Screens under one registry root; an outro of `outroSeconds` on the screens that ask for one.
  void Build(const std::vector<std::pair<std::string, double>>& screens) {
    // Fields are assigned after AddComponent returns, so the scope has to cover the whole build,
    // down to the manager's list at the end.
    engine::ConstructionScope scope;
    auto root = GameObject::Create("UIRoot");
    std::vector<Ref<UI::UIBase>> list;
    for (const auto& [screenName, outroSeconds] : screens) {
      auto object = GameObject::Create(screenName, root->transformRef());
      auto screen = object->AddComponent<RecordingScreen>();
      // A duration of 0 leaves outroAnimation unset, which stands for a screen that can be closed
      // without waiting.
      if (outroSeconds > 0) {
        screen->outroAnimation = object->AddComponent<engine::PlayableDirector>(
            std::make_shared<engine::TimelineAsset>("outro", outroSeconds));
      }
      auto intro = object->AddComponent<engine::PlayableDirector>(std::make_shared<engine::TimelineAsset>("intro", 0.5));
      screen->introAnimation = intro;
      // Screens start hidden, so the first "enable" event comes from OpenUI and not from the
      // setup.
      object->SetActive(false);
      list.push_back(screen);
      // Keyed by name: with two screens of one name, the later one replaces the earlier here too.
      this->screens[screenName] = screen;
    }
    auto manager = root->AddComponent<UIManager>();
    manager->uiScreenAndPopupList = list;
  }

  bool Active(const std::string& screenName) { return screens.at(screenName)->owner().activeSelf(); }

  engine::Runtime runtime;
  std::map<std::string, Ref<UI::UIBase>> screens;
};

TEST_F(UIManagerTest, OpenWithoutCloseActivatesAtOnceAndSkipsTheCallback) {
  Build({{"HomeScreen", 0}});
  bool called = false;
  UIManager::Instance()->OpenUI("HomeScreen", std::nullopt, [&] { called = true; });
  EXPECT_TRUE(Active("HomeScreen"));
  // The callback belongs to a switch; with no screen to close it is not called, even though the
  // screen opens.
  EXPECT_FALSE(called);
  EXPECT_EQ(screens["HomeScreen"]->introAnimation->state(), engine::PlayState::Playing);
}

TEST_F(UIManagerTest, SwitchWithoutOutroOpensBeforeClosingWithinTheCall) {
  Build({{"HomeScreen", 0}, {"AnimalMixScreen", 0}});
  UIManager::Instance()->OpenUI("HomeScreen");
  // Drops the "HomeScreen enable" of the setup step so that the list below holds the switch alone.
  events.clear();
  bool called = false;
  UIManager::Instance()->OpenUI("AnimalMixScreen", "HomeScreen", [&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_TRUE(Active("AnimalMixScreen"));
  EXPECT_FALSE(Active("HomeScreen"));
  // Opening comes first, so there is no moment in between with neither screen active.
  EXPECT_EQ(events, (std::vector<std::string>{"AnimalMixScreen enable", "HomeScreen disable"}));
}

TEST_F(UIManagerTest, OutroWaitIsScaledTime) {
  Build({{"InFightScreen", 1.0}, {"VictoryScreen", 0}});
  UIManager::Instance()->OpenUI("InFightScreen");
  events.clear();
  // Set after the first screen is open and before the outro begins, so the whole wait runs at half
  // speed.
  engine::Time::SetTimeScale(0.5f);
  UIManager::Instance()->OpenUI("VictoryScreen", "InFightScreen");
  EXPECT_EQ(screens["InFightScreen"]->outroAnimation->state(), engine::PlayState::Playing);
  // One second of outro at half speed: two seconds of frames.
  runtime.RunFrames(119);
  EXPECT_FALSE(Active("VictoryScreen"));
  EXPECT_TRUE(Active("InFightScreen"));
  runtime.Step();
  // Frame 120 completes the two seconds. Opening and closing happen in that same frame, in the
  // same order as without an outro.
  EXPECT_TRUE(Active("VictoryScreen"));
  EXPECT_FALSE(Active("InFightScreen"));
  EXPECT_EQ(events, (std::vector<std::string>{"VictoryScreen enable", "InFightScreen disable"}));
}

TEST_F(UIManagerTest, ClosingAHiddenScreenWithAnOutroRunsTheContinuationAtOnce) {
  Build({{"LoadingToLobbyScreen", 1.0}, {"HomeScreen", 0}});
  // LoadingToLobbyScreen was never opened, so its one-second outro isn't waited for and HomeScreen
  // is active before a single frame has run.
  UIManager::Instance()->OpenUI("HomeScreen", "LoadingToLobbyScreen");
  EXPECT_TRUE(Active("HomeScreen"));
}

TEST_F(UIManagerTest, ReopeningRunsEnableAndIntroAgain) {
  Build({{"HomeScreen", 0}});
  UIManager::Instance()->OpenUI("HomeScreen");
  UIManager::Instance()->CloseUI("HomeScreen");
  // The intro must start on each opening, not just the first; closing in between is what makes the
  // enable step run again.
  UIManager::Instance()->OpenUI("HomeScreen");
  EXPECT_EQ(events, (std::vector<std::string>{"HomeScreen enable", "HomeScreen disable", "HomeScreen enable"}));
  EXPECT_EQ(screens["HomeScreen"]->introAnimation->state(), engine::PlayState::Playing);
}

// Both screens have outros: a name looked up only in the continuation would fail after the
// outro, inside the routine, instead of in the caller.
// PlayIntro is offered for binding by name (timeline and button events call the method table).
TEST_F(UIManagerTest, PlayIntroCanBeCalledByName) {
  Build({{"HomeScreen", 0}});
  UIManager::Instance()->OpenUI("HomeScreen");
  // One second of frames outlasts the half-second intro, so the Playing state seen later can come
  // only from the call by name.
  runtime.RunFrames(60);
  ASSERT_EQ(screens["HomeScreen"]->introAnimation->state(), engine::PlayState::Stopped);
  EXPECT_TRUE(screens["HomeScreen"]->CallMethod("PlayIntro"));
  EXPECT_EQ(screens["HomeScreen"]->introAnimation->state(), engine::PlayState::Playing);
}

TEST_F(UIManagerTest, UnknownNameFailsInTheCallerWithNothingOpenedOrClosed) {
  Build({{"HomeScreen", 1.0}, {"VictoryScreen", 1.0}});
  UIManager::Instance()->OpenUI("HomeScreen");
  // Both names must be resolved before anything starts. Here the screen to open is unknown, in the
  // next line the one to close, and neither call may leave a trace.
  EXPECT_THROW(UIManager::Instance()->OpenUI("NoSuchScreen", "HomeScreen"), engine::KeyNotFoundError);
  EXPECT_THROW(UIManager::Instance()->OpenUI("VictoryScreen", "NoSuchScreen"), engine::KeyNotFoundError);
  EXPECT_THROW(UIManager::Instance()->CloseUI("NoSuchScreen"), engine::KeyNotFoundError);
  EXPECT_THROW(UIManager::Instance()->GetUIByName("NoSuchScreen"), engine::KeyNotFoundError);
  EXPECT_NE(screens["HomeScreen"]->outroAnimation->state(), engine::PlayState::Playing);
  // Two seconds are longer than the one-second outro, so a switch that had been queued despite the
  // exception would show up by now.
  runtime.RunFrames(120);
  EXPECT_TRUE(Active("HomeScreen"));
  EXPECT_FALSE(Active("VictoryScreen"));
}

TEST_F(UIManagerTest, LaterEntryOfOneNameWinsAndLookupsCastToTheScreenClass) {
  Build({{"HomeScreen", 0}, {"HomeScreen", 0}});
  auto manager = UIManager::Instance();
  // Index 1 is the second of the two equal names, so a later entry overwrites the earlier one in
  // the lookup.
  EXPECT_EQ(manager->GetUIByName("HomeScreen").get(), manager->uiScreenAndPopupList[1].get());
  EXPECT_TRUE(manager->GetUI<RecordingScreen>("HomeScreen"));
  // An existing name with the wrong class gives an empty reference, whereas an unknown name
  // throws.
  struct OtherScreen : UI::UIBase {};
  EXPECT_FALSE(manager->GetUI<OtherScreen>("HomeScreen"));
}

}  // namespace

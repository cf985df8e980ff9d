/*
 * Checks finding UI objects by a path of names and remembering them between looks. The fixture's
 * two scenes replace one another, so one RememberedScreens can be asked before and after objects
 * appear, are hidden or vanish. The path test works on a small hierarchy of its own and puts the
 * same question to both matching functions.
 */
#include <gtest/gtest.h>

#include "app/screen_path.h"
#include "engine/core/engine.h"

namespace {

using engine::GameObject;

class RememberedScreensTest : public ::testing::Test {
 protected:
  RememberedScreensTest() {
    runtime.RegisterScene(1, "lobby", [](engine::Scene&) {
      auto screen = GameObject::Create("LobbyScreen");
      GameObject::Create("PlayBtn", screen->transformRef());
    });
    runtime.RegisterScene(2, "fight", [this](engine::Scene&) {
      victory = GameObject::Create("VictoryScreen");
      victory->SetActive(false);
    });
    runtime.LoadScene(1);
    runtime.Step();
  }

  engine::Runtime runtime;
  app::RememberedScreens screens;
  engine::Ref<GameObject> victory;
};

TEST_F(RememberedScreensTest, FollowsAScreenShownAndHiddenAfterTheFirstLook) {
  auto revive = GameObject::Create("ReviveScreen");
  engine::DontDestroyOnLoad(revive);
  revive->SetActive(false);
  // The first look happens while the screen is hidden, and that answer must not stick once it is
  // switched on.
  EXPECT_FALSE(screens.IsShown("ReviveScreen"));
  revive->SetActive(true);
  EXPECT_TRUE(screens.IsShown("ReviveScreen"));
  revive->SetActive(false);
  EXPECT_FALSE(screens.IsShown("ReviveScreen"));
  EXPECT_TRUE(screens.IsShown("LobbyScreen/PlayBtn"));
  EXPECT_FALSE(screens.IsShown("OtherScreen/PlayBtn"));
}

TEST_F(RememberedScreensTest, ScenesComingAndGoingAreLookedOverAgain) {
  EXPECT_FALSE(screens.IsShown("VictoryScreen"));
  runtime.LoadScene(2);
  runtime.Step();
  EXPECT_FALSE(screens.IsShown("LobbyScreen"));
  EXPECT_FALSE(screens.IsShown("VictoryScreen"));
  victory->SetActive(true);
  EXPECT_TRUE(screens.IsShown("VictoryScreen"));

  runtime.LoadScene(1);
  runtime.Step();
  EXPECT_TRUE(screens.IsShown("LobbyScreen"));
  // The screen was still active when its scene went, so a remembered object of an unloaded scene
  // must not count as shown.
  EXPECT_FALSE(screens.IsShown("VictoryScreen"));
}

struct PathCase {
  const char* path;
  bool matches;
};

TEST(ScreenPathTest, NamesTheObjectAndSomeOfTheObjectsAboveItInOrder) {
  engine::Runtime runtime;
  // Screen > Row > Card > Buy
  auto screen = GameObject::Create("Screen");
  auto row = GameObject::Create("Row", screen->transformRef());
  auto card = GameObject::Create("Card", row->transformRef());
  auto buy = GameObject::Create("Buy", card->transformRef());
  // The last name must be the object itself and the others must lie above it in order, though
  // levels may be skipped: "Screen/Buy" passes, "Row/Screen/Buy" does not. One object cannot serve
  // two names, so "Buy/Buy" fails, and so do empty names.
  const PathCase cases[] = {
      {"Buy", true},          {"Card/Buy", true},      {"Screen/Buy", true},  {"Screen/Row/Buy", true},
      {"Screen/Card/Buy", true}, {"Row/Screen/Buy", false}, {"Card", false},     {"Other/Buy", false},
      {"Buy/Buy", false},     {"/Buy", false},         {"", false},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(app::ScreenPath(c.path).Matches(*buy), c.matches);
    EXPECT_EQ(app::MatchesPath(*buy, c.path), c.matches);
  }
}

}  // namespace

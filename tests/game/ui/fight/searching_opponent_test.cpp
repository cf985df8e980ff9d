/*
 * Plays the way from the home screen into a fight. The battle button starts a search that picks
 * the map, deals the opponent names and reveals them in slots while the fight scene loads, and the
 * in-fight screen opens when both are done. Battle and BackHome together make one round, so tests
 * can repeat it and compare rounds. The name table, the dealt list and the map index live in the
 * shared CacheInGame, where the tests set them up and read them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/user_local_data.h"
#include "game/ui/fight/searching_opponent/searching_opponent_templates.h"
#include "tests/game/ui/fight/fight_screens_fixture.h"

namespace fight_screens_testing {
namespace {

using Data::CacheInGame;
using Data::UserLocalData;
using engine::Ref;
using Manager::UIManager;
using UI::Screen::SearchingOpponent::SearchingOpponentTemplates;
using UI::Screen::SearchingOpponent::StartBattleButton;

class SearchingOpponentTest : public FightScreensTest {
 protected:
  void SetUp() override {
    // An empty scene is enough for the load to finish. Its number 3 is what the load test later
    // looks up.
    runtime.RegisterScene(3, "Fight", [](engine::Scene&) {});
    FightScreensTest::SetUp();
    {
      engine::ConstructionScope scope;
      money = engine::GameObject::Create("MoneyLayer", Home()->owner().transformRef());
      // The button is handed the money layer because a press hides it. The home screen brings it
      // back when it opens again.
      button = SearchingOpponentTemplates::BuildButton(Home()->owner().transformRef(), money);
    }
    UIManager::Instance()->OpenUI("HomeScreen");
    // Sixteen names are twice the eight slots, so a search has names left over that are dealt but
    // not shown.
    Names(16);
  }
  static Ref<UI::UIBase> Home() { return UIManager::Instance()->GetUIByName("HomeScreen"); }
  static void Names(int count) {
    auto& rows = CacheInGame::Instance().FakeNameArr.data;
    // Cleared first, so a test that calls this again with a smaller count really ends up with
    // fewer names.
    rows.clear();
    for (int i = 0; i < count; ++i) rows.push_back({"Name" + std::to_string(i)});
  }
  static std::vector<std::string> Table() {
    std::vector<std::string> names;
    for (const auto& row : CacheInGame::Instance().FakeNameArr.data) names.push_back(row.Name);
    return names;
  }
  // Presses the battle button and steps until the in-fight screen is shown, at most `seconds`.
  bool Battle(double seconds = 5.0) {
    // False means either that the press was not taken or that the time ran out before the in-fight
    // screen opened.
    if (!button->openBtn->Click()) return false;
    // Measured in unscaled time, so the limit is reached even if the game's time scale is 0.
    const double until = engine::Time::unscaledTimeAsDouble() + seconds;
    while (!Open("InFightScreen") && engine::Time::unscaledTimeAsDouble() < until) runtime.Step();
    return Open("InFightScreen");
  }
  // Back home for the next battle.
  void BackHome() {
    UIManager::Instance()->CloseUI("InFightScreen");
    UIManager::Instance()->OpenUI("HomeScreen");
  }
  // Slots not yet revealed are inactive and skipped, so the size of the result is also the number
  // of names revealed so far.
  std::vector<std::string> ShownNames() const {
    std::vector<std::string> shown;
    for (const auto& slot : search->opponentTxt) {
      if (slot->owner().activeSelf()) shown.push_back(slot->text());
    }
    return shown;
  }

  Ref<engine::GameObject> money;
  Ref<StartBattleButton> button;
};

TEST_F(SearchingOpponentTest, BattlesTakeTheSevenMapsInTurnFromTheFirst) {
  std::vector<int> maps;
  std::vector<std::string> pictures;
  // Eight battles for seven maps: the last one has to wrap from 6 back to 0.
  for (int battle = 0; battle < 8; ++battle) {
    ASSERT_TRUE(Battle()) << battle;
    maps.push_back(CacheInGame::Instance().RandomMapIndex);
    // The search screen has closed by now, but its image keeps the picture of the last search.
    pictures.push_back(search->mapImage->sprite()->name);
    BackHome();
  }
  EXPECT_EQ(maps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0}));
  EXPECT_EQ(pictures.front(), "map_0");
  EXPECT_EQ(pictures[6], "map_6");
  EXPECT_EQ(search->mapImage->rectTransform()->sizeDelta(), glm::vec2(640.0f, 360.0f));
}

TEST_F(SearchingOpponentTest, TheButtonHidesTheMoneyBarWhichShowsAgainWithTheHomeScreen) {
  ASSERT_TRUE(Battle());
  EXPECT_FALSE(money->activeSelf());
  EXPECT_FALSE(Open("HomeScreen"));
  BackHome();
  EXPECT_TRUE(money->activeSelf());
}

TEST_F(SearchingOpponentTest, EverySearchDealsEveryNameOnceInANewOrderAndTheSlotsShowTheFirstOnes) {
  std::vector<std::vector<std::string>> orders;
  for (int battle = 0; battle < 2; ++battle) {
    ASSERT_TRUE(Battle());
    // A copy, so the next search can deal anew without changing the order kept for the comparison
    // at the end.
    const auto dealt = CacheInGame::Instance().FakeNameInGameList;
    auto sorted = dealt;
    auto table = Table();
    std::sort(sorted.begin(), sorted.end());
    std::sort(table.begin(), table.end());
    // Comparing the sorted lists catches a missing, a repeated and an invented name at once,
    // whatever the order.
    EXPECT_EQ(sorted, table);
    auto shown = ShownNames();
    // Needs at least as many dealt names as slots, which the sixteen from SetUp provide. Both
    // sides are sorted, so it stays open which slot shows which name.
    std::vector<std::string> first(dealt.begin(), dealt.begin() + SearchingOpponentTemplates::OpponentSlots);
    std::sort(shown.begin(), shown.end());
    std::sort(first.begin(), first.end());
    EXPECT_EQ(shown, first);
    orders.push_back(dealt);
    BackHome();
  }
  // With an even shuffle of sixteen names, two equal orders would come up once in 16! deals, so
  // chance does not upset this check.
  EXPECT_NE(orders[0], orders[1]);
  EXPECT_EQ(UserLocalData::Instance().PlayerName, search->playerNameTxt->text());
}

TEST_F(SearchingOpponentTest, FewerNamesThanSlotsRevealWhatThereIsAndTheFightStillStarts) {
  Names(3);
  int& prepared = Count("PrepareFightSignal");
  ASSERT_TRUE(Battle());
  // Three slots are filled and the other five stay inactive. The search must not wait for names
  // that do not exist.
  EXPECT_EQ(ShownNames().size(), 3u);
  runtime.Step();
  EXPECT_EQ(prepared, 1);
}

TEST_F(SearchingOpponentTest, TheInFightScreenOpensOnlyOnceTheLoadAndTheRevealAreDoneThenPreparesTheFightOnce) {
  int& prepared = Count("PrepareFightSignal");
  runtime.SetSceneLoadTime(engine::SceneLoadTime::Seconds(4.0));
  ASSERT_TRUE(button->openBtn->Click());
  // The reveal takes at most 8 * 0.3 = 2.4 s, so at 3.0 s it is over while the 4 s load still
  // runs.
  RunFor(3.0);
  // Despite its name the flag tells that the reveal is finished: the scene still needs another
  // second here.
  EXPECT_TRUE(search->isLoadDone);  // at most 8 pauses of 0.3 s
  EXPECT_EQ(ShownNames().size(), 8u);
  EXPECT_FALSE(Open("InFightScreen"));
  while (!Open("InFightScreen")) runtime.Step();
  EXPECT_NE(runtime.FindLoadedScene(3), nullptr);
  EXPECT_FALSE(Open("SearchingOpponentScreen"));
  EXPECT_EQ(prepared, 1);  // at the end of the frame the HUD opened in
  EXPECT_FALSE(UserLocalData::Instance().NeverInABattle);
  // Another second of frames shows that the signal is sent once per opening and not repeated while
  // the screen stays open.
  RunFor(1.0);
  EXPECT_EQ(prepared, 1);

  BackHome();
  // Now the load is immediate and the reveal is the slow part, so the other condition has to hold
  // the screen back.
  runtime.SetSceneLoadTime(engine::SceneLoadTime::Instant());
  ASSERT_TRUE(button->openBtn->Click());
  while (!Open("InFightScreen")) {
    EXPECT_EQ(prepared, 1);
    // Read before the step as well as after it, because the flag may change within the very frame
    // that opens the screen.
    const bool revealed = search->isLoadDone;
    runtime.Step();
    if (Open("InFightScreen")) EXPECT_TRUE(revealed || search->isLoadDone);
  }
  EXPECT_EQ(prepared, 2);
}

}  // namespace
}  // namespace fight_screens_testing

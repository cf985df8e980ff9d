/*
 * Plays whole fights in the fight scene and checks who is placed where, with what sword, and when
 * the end signal is sent. A case loads the scene, steps frames until the health bars open, then
 * brings about deaths, revives or a time-out through the fixture's helpers. Results are read from
 * the shared CacheInGame, the open screens and the counts of sent signals. Game time moves only
 * when frames are stepped, so the waits can sit closely around a delay. SpawnerTest uses the
 * shipped maps and SpawnPointsTest two small ones built for it.
 */
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "game/core/observer.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/arena/bots/enemy.h"
#include "game/gameplay/arena/bots/enemy_status.h"
#include "game/gameplay/arena/bots/enemy_weapon_equip_controller.h"
#include "game/gameplay/arena/level/enemy_list_spawn_controller.h"
#include "game/gameplay/arena/level/spawn_enemy_point.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/ui/fight/health_bar.h"
#include "game/ui/fight/revive/revive_screen.h"
#include "tests/game/gameplay/arena/level/fight_scene_fixture.h"

namespace {

using Data::CacheInGame;
using fight_scene_testing::FightSceneTest;
using Utils::Pattern::Observer;

// Signals() looks a name up among the topics the fixture listens to and throws for a name it does
// not know.
constexpr const char* kEnd = "EndFightSignal";
constexpr const char* kAssign = "AssignPlayerSignal";

class SpawnerTest : public FightSceneTest {
 protected:
  // A tuple has an ordering, so positions can go into a std::set. The comparison is exact, which
  // fits fighters standing precisely on a point.
  static std::tuple<float, float, float> Key(const glm::vec3& p) { return {p.x, p.y, p.z}; }
  // The revive offer opens 2 s after the death; its paid revive brings the player back.
  void Revive() {
    // 200 frames are about 3.3 s, enough for the 2 s wait. A failed assertion leaves this helper
    // but not the test that called it.
    ASSERT_TRUE(RunUntil([this] { return ScreenOpen("ReviveScreen"); }, 200));
    Manager::UIManager::Instance()->GetUI<UI::Screen::Revive::ReviveScreen>("ReviveScreen")->ReviveCallBack();
    runtime.Step();
  }
};

TEST_F(SpawnerTest, PlacesThePlayerThenFifteenBotsOnePerFrameAndThenOpensTheBars) {
  CacheInGame::Instance().RandomMapIndex = 0;
  runtime.LoadScene(3);
  ASSERT_TRUE(RunUntil([this] { return Signals("StartSpawnPlayerAndEnemySignal") == 1; }));
  // The player comes within the signal's frame; the bots follow one per frame.
  ASSERT_TRUE(ThePlayer());
  // The first entry is the count in the signal's own frame, so a bot placed in that frame does not
  // show up as growth.
  std::vector<std::size_t> botsPerFrame{CacheInGame::Instance().CharacterBaseInFightList.size()};
  int frames = 1;
  // The cap of 40 frames keeps the loop finite if the bars fail to open.
  while (!HealthBarScreenOpen() && frames < 40) {
    runtime.Step();
    ++frames;
    botsPerFrame.push_back(CacheInGame::Instance().CharacterBaseInFightList.size());
  }
  // The signal's frame counts as 1, so 17 means sixteen more steps, which leaves room for fifteen
  // bots at one per frame.
  EXPECT_EQ(frames, 17);
  // The sizes are unsigned, so a list that shrank would wrap to a huge difference and fail here as
  // well.
  for (std::size_t i = 1; i < botsPerFrame.size(); ++i) EXPECT_LE(botsPerFrame[i] - botsPerFrame[i - 1], 1u);
  EXPECT_EQ(Signals(kAssign), 1);

  const auto bots = Bots();
  ASSERT_EQ(bots.size(), 15u);
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(bots[static_cast<std::size_t>(i)]->characterStatus->charId, i);
    EXPECT_EQ(bots[static_cast<std::size_t>(i)]->characterStatus->CharName, "Name" + std::to_string(i));
  }
  // The player's id lies outside the bots' range of 0 to 14, so it cannot be mistaken for an index
  // into them.
  EXPECT_EQ(ThePlayer()->characterStatus->charId, -1);
  EXPECT_EQ(ThePlayer()->characterStatus->CharName, Data::UserLocalData::Instance().PlayerName);
}

TEST_F(SpawnerTest, BotsComeOneRarityAboveThenThreeLevelThenElevenBelowThePlayer) {
  auto& profile = Data::UserLocalData::Instance();
  for (const auto& sword : CacheInGame::Instance().SwordCollectionArr.data) {
    if (sword.Category == "Rare") {
      // The sword must be in the profile before LoadFight, because the bots' rarities are chosen
      // around it during the spawning.
      profile.EquipSword(sword);
      break;
    }
  }
  ASSERT_TRUE(LoadFight());
  std::vector<std::string> categories;
  for (const auto& bot : Bots()) categories.push_back(bot->enemyWeaponEquipController->currentSword->Category);
  // 1 + 3 + 11 makes the fifteen bots. Comparing whole vectors checks the spawn order too, not
  // just how many there are of each rarity.
  std::vector<std::string> expected{"Epic"};
  expected.insert(expected.end(), 3, "Rare");
  expected.insert(expected.end(), 11, "Common");
  EXPECT_EQ(categories, expected);
}

TEST_F(SpawnerTest, ThePlayerTakesTheFirstShuffledPointAndNoPointIsHandedOutTwice) {
  ASSERT_TRUE(LoadFight());
  // Read after the load, so this is the shuffled order in which the points were handed out.
  const auto& points = CacheInGame::Instance().CurrentSpawnEnemyPointOfLevel->spawnPoint;
  EXPECT_EQ(Key(ThePlayer()->transform().position()), Key(points[0]->position()));
  std::set<std::tuple<float, float, float>> mapPoints;
  for (const auto& point : points) mapPoints.insert(Key(point->position()));
  // Starting the set with the player's position makes a bot on the player's point count as a
  // duplicate too.
  std::set<std::tuple<float, float, float>> taken{Key(ThePlayer()->transform().position())};
  for (const auto& bot : Bots()) {
    const auto at = Key(bot->transform().position());
    EXPECT_TRUE(mapPoints.count(at));
    EXPECT_TRUE(taken.insert(at).second) << "a point handed out twice";
  }
}

TEST_F(SpawnerTest, TheLastBotDeathEndsTheFightOnceAndTheVictoryShowsTwoSecondsLater) {
  ASSERT_TRUE(LoadFight());
  // The upper bound is excluded: bots 0 to 13 die and one is left, so no end may be sent yet.
  KillBots(0, 14);
  EXPECT_EQ(Signals(kEnd), 0);
  // Index 14 relies on dead bots keeping their places in the fight list.
  Kill(Bots()[14]);
  EXPECT_EQ(Signals(kEnd), 1);
  EXPECT_TRUE(CacheInGame::Instance().FightHasStop);
  // With the frame run by Kill this is about 1.97 s after the death, just short of the delay. The
  // next 0.1 s carries it past 2 s.
  RunFor(1.95);
  EXPECT_FALSE(ScreenOpen("VictoryScreen"));
  RunFor(0.1);
  EXPECT_TRUE(ScreenOpen("VictoryScreen"));
  EXPECT_FALSE(ScreenOpen("InFightScreen"));
  EXPECT_EQ(Signals(kEnd), 1);
}

TEST_F(SpawnerTest, DeathsAfterATimeOutAreCountedAndChangeNothingElse) {
  ASSERT_TRUE(LoadFight());
  CacheInGame::Instance().FightHasStop = true;  // the clock ran out (it sends its own end)
  KillBots(0, 15);
  // Longer than the 2 s a victory takes to show, so a late one would be caught.
  RunFor(2.5);
  EXPECT_EQ(Signals(kEnd), 0);
  EXPECT_FALSE(ScreenOpen("VictoryScreen"));
}

TEST_F(SpawnerTest, EveryBotDyingWhileThePlayerIsDownLeavesTheEndToTheClock) {
  ASSERT_TRUE(LoadFight());
  KillPlayer();
  KillBots(0, 15);
  EXPECT_EQ(Signals(kEnd), 0);
  Revive();
  // The revive does not make up for the end that the last death left unsent, so the fight stays
  // open.
  EXPECT_FALSE(CacheInGame::Instance().FightHasStop);
  RunFor(2.5);
  EXPECT_EQ(Signals(kEnd), 0);
  EXPECT_FALSE(ScreenOpen("VictoryScreen"));
}

TEST_F(SpawnerTest, TenDeathsWhileThePlayerIsDownThenTheFifthLaterDeathEndsTheFight) {
  ASSERT_TRUE(LoadFight());
  KillPlayer();
  KillBots(0, 10);
  Revive();
  KillBots(10, 14);
  // Ten and four deaths make fourteen. The ten that fell while the player was down still count
  // toward the fifteen.
  EXPECT_EQ(Signals(kEnd), 0);
  Kill(Bots()[14]);
  EXPECT_EQ(Signals(kEnd), 1);
  RunFor(2.05);
  EXPECT_TRUE(ScreenOpen("VictoryScreen"));
}

TEST_F(SpawnerTest, AReviveAfterTheClockRanOutWhileThePlayerWasDownEndsTheFightAsTheTimeOutWould) {
  ASSERT_TRUE(LoadFight());
  // The 60 s are counted from this signal, which the test sends itself once the bars are open.
  Observer::Instance().Notify(CommonData::ConstSignalName::StartFightSignal);
  for (const auto& bot : Bots()) bot->owner().SetActive(false);  // nobody fights meanwhile
  RunFor(59.0);
  KillPlayer();
  // 59 + 1.2 s passes the 60 s limit, yet only 1.2 s of the 2 s before the revive offer have gone
  // by.
  RunFor(1.2);  // the 60 s run out before the revive offer
  EXPECT_EQ(Signals(kEnd), 0);
  Revive();
  EXPECT_EQ(Signals(kEnd), 1);
  EXPECT_TRUE(CacheInGame::Instance().FightHasStop);
}

TEST_F(SpawnerTest, AReviveBringsThePlayerBackAtFullHealthAndAssignsItAgain) {
  ASSERT_TRUE(LoadFight());
  // Held from before the death, so the checks below show that the same object comes back rather
  // than a new one.
  const auto player = ThePlayer();
  KillPlayer();
  EXPECT_FALSE(player->owner().activeSelf());
  // The load has already assigned the player once, so the revive is measured as a difference.
  const int assigned = Signals(kAssign);
  Revive();
  EXPECT_TRUE(player->owner().activeSelf());
  EXPECT_EQ(player->characterStatus->MinusHealth, 0);
  EXPECT_EQ(player->healthBar->progress, 1.0f);
  EXPECT_EQ(Signals(kAssign), assigned + 1);
  EXPECT_EQ(Signals("ContinueCountDownOnReviveSignal"), 1);
}

TEST_F(SpawnerTest, UnloadingTheFightClosesTheBarsAndClearsTheBazooka) {
  runtime.RegisterScene(4, "Elsewhere", [](engine::Scene&) {});
  ASSERT_TRUE(LoadFight());
  // Set by hand so that the false at the end comes from the unloading and not from a flag that was
  // never raised.
  CacheInGame::Instance().PlayerUseBazooka = true;
  runtime.LoadScene(4);
  runtime.RunFrames(2);
  EXPECT_FALSE(HealthBarScreenOpen());
  EXPECT_FALSE(CacheInGame::Instance().PlayerUseBazooka);
}

// Maps of the fault cases: a real point at the origin, and fewer points than fighters.
class SpawnPointsTest : public FightSceneTest {
 protected:
  // Fifteen ring points and the origin make sixteen, exactly one for the player and each bot, so
  // the origin has to be used.
  static std::vector<glm::vec3> WithOrigin() {
    auto points = RingPoints(15);
    points.push_back(glm::vec3(0.0f));
    return points;
  }
  // The order gives the map index for LoadFight: 0 has the origin, 1 has ten points.
  SpawnPointsTest() : FightSceneTest({OpenMap(WithOrigin()), OpenMap(RingPoints(10))}) {}
};

TEST_F(SpawnPointsTest, APointAtTheOriginIsAPointLikeAnyOther) {
  ASSERT_TRUE(LoadFight(0));
  EXPECT_EQ(Bots().size(), 15u);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
}

TEST_F(SpawnPointsTest, FewerPointsThanFightersPlaceWhomTheyCanAndTheFightStillStarts) {
  ASSERT_TRUE(LoadFight(1));
  // Ten points less the one for the player leave nine bots.
  EXPECT_EQ(Bots().size(), 9u);
  EXPECT_EQ(LogCount("The map's spawn points run out after 9 of 15 bots"), 1);
  // Nine deaths end this fight, so the end goes by the bots placed, not by the fifteen planned.
  // The last bot dies first here, so the order of deaths does not matter.
  Kill(Bots()[8]);
  KillBots(0, 8);
  EXPECT_EQ(Signals(kEnd), 1);
}

TEST_F(SpawnerTest, AMissingUpgradeRowEndsTheSpawningWithTheFaultLogged) {
  // Without this, TearDown would fail the test for the error it provokes on purpose.
  expectNoErrors = false;
  auto& rows = CacheInGame::Instance().CharacterStatusByUpgradeArr.data;
  // The rows stay in the table, but with their levels moved up by 100 the spawner's lookup finds
  // no match.
  for (auto& row : rows) row.Level += 100;
  EXPECT_FALSE(LoadFight(0, 60));
  EXPECT_TRUE(ThePlayer());
  EXPECT_TRUE(Bots().empty());
  // Two points are used up although only the player stands: the second was taken before the
  // missing row stopped the spawning.
  EXPECT_EQ(CacheInGame::Instance().CurrentSpawnEnemyPointOfLevel->spawnIndex, 2);
  bool logged = false;
  for (const auto& line : log.lines()) {
    logged |= line.level == engine::LogLevel::Error && line.text.find("No upgrade row for level") != std::string::npos;
  }
  EXPECT_TRUE(logged);
}

}  // namespace

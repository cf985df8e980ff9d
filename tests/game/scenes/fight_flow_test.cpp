#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/settings.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/arena/bots/enemy.h"
#include "game/gameplay/arena/bots/enemy_status.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/scenes/game_scenes.h"
#include "game/ui/fight/count_down_txt.h"
#include "game/ui/fight/in_fight_screen.h"
#include "game/ui/fight/kill_count_txt.h"
#include "game/ui/fight/revive/revive_screen.h"
#include "game/ui/fight/searching_opponent/start_battle_button.h"
#include "game/ui/fight/start_fight_prepare_screen.h"
#include "game/ui/fight/ui_character_control_screen.h"
#include "game/ui/fight/victory/victory_reward_by_rank.h"
#include "game/ui/fight/victory/victory_screen.h"
#include "platform/ads/mediation_sdk.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/attribution/attribution_sdk.h"
#include "tests/game/scenes/kept_alive_checks.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Ref;
using Gameplay::Character::Enemy::Enemy;
using Manager::UIManager;
using platform::AdFormat;

// A player with progress: 1200 trophy points stand on the step of 1080 (multiplier 1.2), 40 more
// reach the step of 1240 (multiplier 1.35).
constexpr const char* kStoredProfile =
    R"({"PlayerName":"Player","CoinArchived":500,"DiamondArchived":10,"TrophyPoint":1200,"KillCount":4,)"
    R"("CurrentBodyParts":[{"Animal":"base","BodyPart":"Head"},{"Animal":"base","BodyPart":"Arm"},)"
    R"({"Animal":"base","BodyPart":"Leg"},{"Animal":"base","BodyPart":"Body"}],)"
    R"("HpUpgradeLevel":1,"DamageUpgradeLevel":1,"SpeedUpgradeLevel":1})";

constexpr int kFinger = 3;

// The whole game from scene 0 over scripted SDK stand-ins: the ad SDK starts when asked, and
// every ad is loaded, shown and closed only where the test says so. Fights are played through
// what is on screen: the battle button, the attack button, the offers' buttons.
class FightFlowTest : public ::testing::Test {
 protected:
  FightFlowTest() {
    runtime.SetWallClock(clock);
    Scenes::RegisterGameScenes(runtime);
    engine::Settings::SetString("LD-UserLocalData", kStoredProfile);
  }

  void Boot() {
    runtime.LoadScene(0);
    ASSERT_TRUE(RunUntil([&] { return sdk->initializeRequested(); }, 5.0));
    sdk->FinishInitialization();
    ASSERT_TRUE(RunUntil([&] { return runtime.FindLoadedScene(0) == nullptr && Shown("HomeScreen"); }, 15.0));
    victory = ScreenOf<UI::Screen::Victory::VictoryScreen>("VictoryScreen");
  }

  // Steps until `done` holds, at most `seconds` of unscaled time (the revive offer stops the game's).
  template <class Done>
  bool RunUntil(Done done, double seconds) {
    const double until = engine::Time::unscaledTimeAsDouble() + seconds;
    while (!done() && engine::Time::unscaledTimeAsDouble() < until) runtime.Step();
    return done();
  }

  static Ref<UI::UIBase> Screen(const char* name) { return UIManager::Instance()->GetUIByName(name); }
  static bool Shown(const char* name) { return Screen(name)->owner().activeInHierarchy(); }
  template <class T>
  static Ref<T> ScreenOf(const char* name) {
    return UIManager::Instance()->GetUI<T>(name);
  }

  // A finger presses and lifts at the control's centre; it fails when something else is on top
  // there, or nothing is (the control is hidden).
  static ::testing::AssertionResult Tap(const engine::Component& control) {
    const auto rect = control.owner().transformRef().As<engine::RectTransform>();
    if (!rect) return ::testing::AssertionFailure() << control.owner().name() << " is not on the screen";
    const auto corners = rect->GetWorldCorners();
    const glm::vec2 centre((corners[0] + corners[2]) * 0.5f);
    const Ref<engine::Component> hit = engine::PointerInput::HitTest(centre);
    if (!hit || &hit->owner() != &control.owner()) {
      return ::testing::AssertionFailure() << control.owner().name() << " cannot be pressed";
    }
    engine::PointerInput::Down(kFinger, centre);
    engine::PointerInput::Up(kFinger, centre);
    return ::testing::AssertionSuccess();
  }

  // Presses the battle button; true once the fight's clock runs, after the search and "GO".
  ::testing::AssertionResult Battle() {
    const auto button = engine::FindObjectOfType<UI::Screen::SearchingOpponent::StartBattleButton>();
    if (!button) return ::testing::AssertionFailure() << "no battle button";
    if (auto tapped = Tap(*button->openBtn); !tapped) return tapped;
    if (!RunUntil([] { return Shown("InFightScreen"); }, 10.0)) {
      return ::testing::AssertionFailure() << "the search never handed over";
    }
    const auto clock = ScreenOf<UI::Screen::InFight::InFightScreen>("InFightScreen")->countDownTxt;
    if (!RunUntil([&] { return clock->containerObj->activeSelf(); }, 5.0)) {
      return ::testing::AssertionFailure() << "the countdown never started the fight";
    }
    return ::testing::AssertionSuccess();
  }

  // The bots of the fight in spawn order (the stronger one first, the weaker ones last); the dead
  // are gone.
  static std::vector<Ref<Enemy>> Bots() {
    std::vector<Ref<Enemy>> bots;
    for (const auto& fighter : Data::CacheInGame::Instance().CharacterBaseInFightList) {
      if (auto bot = fighter.As<Enemy>()) bots.push_back(bot);
    }
    return bots;
  }
  // Every bot but those in `spared` falls to the others (not to the player); the spared wait out
  // of the way (hidden) for their turn, worn down by the brawl to their last point of health.
  void OthersFall(const std::vector<Ref<Enemy>>& spared) {
    for (const auto& bot : Bots()) {
      if (std::find(spared.begin(), spared.end(), bot) != spared.end()) {
        bot->owner().SetActive(false);
        bot->characterStatus->MinusHealth = bot->characterStatus->Health - 1;
      } else {
        bot->DisableAllProperties();
      }
    }
    runtime.Step();
  }
  static Ref<Gameplay::Character::Player::Player> ThePlayer() {
    return Gameplay::Character::Player::Player::Instance();
  }
  // The bot comes up to stand a step in front of the player.
  static void StepUp(const Ref<Enemy>& bot) {
    bot->owner().SetActive(true);
    const auto& player = ThePlayer()->transform();
    bot->navMeshAgent->Warp(player.position() + 1.5f * player.forward());
  }
  // The player strikes with the attack button, a second apart (a press during a swing is
  // dropped), at the bot before it until it is dead.
  ::testing::AssertionResult StrikeDown(const Ref<Enemy>& bot) {
    const auto attack = ScreenOf<UI::Screen::InFight::UICharacterControlScreen>("UICharacterControlScreen")
                            ->uiVirtualButton;
    for (int strike = 0; strike < 5 && bot; ++strike) {
      StepUp(bot);
      if (auto tapped = Tap(*attack); !tapped) return tapped;
      RunUntil([] { return false; }, 1.0);
    }
    if (bot) return ::testing::AssertionFailure() << "the bot is still standing";
    return ::testing::AssertionSuccess();
  }

  // The ad network answers the game's pending load of the format.
  ::testing::AssertionResult AdLoads(AdFormat format) {
    if (!sdk->slot(format).loading) return ::testing::AssertionFailure() << "no load asked for";
    sdk->LoadSucceeds(format);
    return ::testing::AssertionSuccess();
  }
  // The ad asked to show covers the game (in the background meanwhile, as on a phone), is watched
  // through (a rewarded one pays) and closed.
  ::testing::AssertionResult AdWatched(AdFormat format) {
    if (!sdk->slot(format).showing) return ::testing::AssertionFailure() << "no ad asked to show";
    sdk->Display(format);
    runtime.SetApplicationPaused(true);
    if (format == AdFormat::Rewarded) sdk->GrantReward();
    sdk->Hide(format);
    runtime.SetApplicationPaused(false);
    return ::testing::AssertionSuccess();
  }

  std::vector<std::string> RewardTexts() const {
    std::vector<std::string> texts;
    const auto& reward = *victory->victoryRewardByRank;
    for (std::size_t slot = 0; slot < reward.rewardAmountTxtList.size(); ++slot) {
      texts.push_back(reward.itemRewardObjList[slot]->activeSelf() ? reward.rewardAmountTxtList[slot]->text() : "");
    }
    return texts;
  }
  // Back in the lobby after the way back's bar.
  bool BackInTheLobby() {
    return RunUntil([&] { return runtime.FindLoadedScene(2) != nullptr && Shown("HomeScreen"); }, 10.0);
  }

  engine::Runtime runtime;
  std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>(50'000.0);
  engine::ScopedRandom random{11};
  engine::ScopedSettingsStore settings{std::make_shared<engine::MemorySettingsStore>()};
  platform::ScopedMediationSdk sdk;
  platform::ScopedAnalyticsSdk analytics;
  platform::ScopedAttributionSdk attribution;
  testing_support::LogCapture log;
  Ref<UI::Screen::Victory::VictoryScreen> victory;
};

// Two fights on the first two maps, by a player with 1200 trophy points and 4 kills toward the
// next unlock. The first: the player strikes down the last three bots standing and wins by the
// last death at place 1, with the multiplier 1.2 of the step at 1080 (200 coins and 5 diamonds
// pay 240 and 6), and declines the double for an interstitial. The second: the player strikes
// down three more, the last bot kills them, a rewarded ad revives them, the clock runs out and
// place 1 pays with the multiplier 1.35 of the step at 1240 now reached (270 coins, 6 diamonds from
// 6.75), doubled by a rewarded ad. Then the game quits and saves.
TEST_F(FightFlowTest, AVictoryAndADeathWithARevivePayByRankAndTheSavedProfileHoldsIt) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  const auto inFight = ScreenOf<UI::Screen::InFight::InFightScreen>("InFightScreen");
  const auto text = ScreenOf<UI::Screen::TextDisplay::StartFightPrepareScreen>("StartFightPrepareScreen")->instructTxt;
  const auto revive = ScreenOf<UI::Screen::Revive::ReviveScreen>("ReviveScreen");

  // --- Fight 1
  ASSERT_TRUE(Battle());
  EXPECT_NE(runtime.FindLoadedScene(3), nullptr);
  EXPECT_EQ(runtime.FindLoadedScene(2), nullptr);
  EXPECT_EQ(Data::CacheInGame::Instance().RandomMapIndex, 0);
  ASSERT_EQ(Bots().size(), 15u);
  const auto bots = Bots();
  const std::vector<Ref<Enemy>> lastThree(bots.end() - 3, bots.end());
  OthersFall(lastThree);
  for (const auto& bot : lastThree) ASSERT_TRUE(StrikeDown(bot));
  EXPECT_EQ(inFight->killCountTxt->killCountTxt->text(), "KILLED: 3");
  ASSERT_TRUE(RunUntil([] { return Shown("VictoryScreen"); }, 3.0));
  EXPECT_FALSE(Shown("InFightScreen"));
  EXPECT_EQ(victory->inGameRankTxt->text(), "#1");
  EXPECT_EQ(victory->killCountTxt->text(), "3");
  EXPECT_EQ(RewardTexts(), (std::vector<std::string>{"+40", "+240", "+6"}));

  clock->Advance(31.0);  // an interstitial may show again
  ASSERT_TRUE(AdLoads(AdFormat::Interstitial));
  ASSERT_TRUE(Tap(*victory->noBtn));
  ASSERT_TRUE(AdWatched(AdFormat::Interstitial));
  const double leftAt = engine::Time::timeAsDouble();
  ASSERT_TRUE(BackInTheLobby());
  EXPECT_GE(engine::Time::timeAsDouble() - leftAt, 2.0 - 1e-6);
  EXPECT_EQ(runtime.FindLoadedScene(3), nullptr);
  EXPECT_EQ(Data::UserLocalData::Instance().KillCount, 4 + 3);
  scenes_testing::ExpectOneOfEachKeptAliveObject();
  // A second fight leaves the hub as the first one left it.
  const auto hubAfterFirstFight = scenes_testing::CallbackCounts();

  // --- Fight 2
  ASSERT_TRUE(Battle());
  EXPECT_EQ(Data::CacheInGame::Instance().RandomMapIndex, 1);
  EXPECT_EQ(inFight->killCountTxt->killCountTxt->text(), "KILLED: 0");
  const auto fighters = Bots();
  const Ref<Enemy> killer = fighters.front();
  const std::vector<Ref<Enemy>> victims(fighters.end() - 3, fighters.end());
  OthersFall({killer, victims[0], victims[1], victims[2]});
  for (const auto& bot : victims) ASSERT_TRUE(StrikeDown(bot));
  // The player is worn down too, and the last bot standing deals the final hit.
  ThePlayer()->characterStatus->MinusHealth = ThePlayer()->characterStatus->Health - 1;
  StepUp(killer);
  ASSERT_TRUE(RunUntil([] { return Shown("ReviveScreen"); }, 10.0));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  const std::string clockAtDeath = inFight->countDownTxt->countDownTxt->text();
  killer->owner().SetActive(false);  // it wanders off, out of the player's way for good

  ASSERT_TRUE(AdLoads(AdFormat::Rewarded));
  ASSERT_TRUE(Tap(*revive->watchAdsBtn));
  ASSERT_TRUE(AdWatched(AdFormat::Rewarded));
  ASSERT_TRUE(RunUntil([] { return Shown("InFightScreen"); }, 1.0));
  EXPECT_FALSE(Shown("ReviveScreen"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(Data::CacheInGame::Instance().PlayerUseBazooka);
  EXPECT_TRUE(Shown("UICharacterControlScreen"));
  EXPECT_TRUE(ThePlayer()->owner().activeSelf());
  EXPECT_EQ(inFight->countDownTxt->countDownTxt->text(), clockAtDeath);

  ASSERT_TRUE(RunUntil([&] { return text->owner().activeSelf() && text->text() == "TIME OUT!"; }, 60.0));
  const double timedOutAt = engine::Time::timeAsDouble();
  ASSERT_TRUE(RunUntil([] { return Shown("VictoryScreen"); }, 5.0));
  EXPECT_GE(engine::Time::timeAsDouble() - timedOutAt, 4.0 - 1e-6);
  EXPECT_EQ(victory->inGameRankTxt->text(), "#1");
  EXPECT_EQ(victory->killCountTxt->text(), "3");
  EXPECT_EQ(RewardTexts(), (std::vector<std::string>{"+40", "+270", "+6"}));

  ASSERT_TRUE(AdLoads(AdFormat::Rewarded));
  ASSERT_TRUE(Tap(*victory->watchAdsBtn));
  ASSERT_TRUE(AdWatched(AdFormat::Rewarded));
  ASSERT_TRUE(RunUntil([] { return Shown("LoadingToLobbyScreen"); }, 2.0));
  EXPECT_EQ(RewardTexts(), (std::vector<std::string>{"+80", "+540", "+12"}));
  ASSERT_TRUE(BackInTheLobby());
  scenes_testing::ExpectOneOfEachKeptAliveObject();
  EXPECT_EQ(scenes_testing::CallbackCounts(), hubAfterFirstFight);

  // --- The save
  runtime.Quit();
  const auto profile = nlohmann::json::parse(engine::Settings::GetString("LD-UserLocalData"));
  EXPECT_EQ(profile["TrophyPoint"].get<int>(), 1200 + 40 + 40 + 40);
  EXPECT_EQ(profile["CoinArchived"].get<int>(), 500 + 240 + 270 + 270);
  EXPECT_EQ(profile["DiamondArchived"].get<int>(), 10 + 6 + 6 + 6);
  // The 10 kills reached the first kill-count unlock, the cat arm: owned, worn, and the count
  // starts again from 0.
  EXPECT_EQ(profile["KillCount"].get<int>(), 0);
  const auto owns = [&](const char* list) {
    for (const auto& part : profile[list]) {
      if (part["IconName"] == "cat_arm") return true;
    }
    return false;
  };
  EXPECT_TRUE(owns("OwnedBodyParts"));
  EXPECT_TRUE(owns("CurrentBodyParts"));
  EXPECT_FALSE(profile["NeverInABattle"].get<bool>());
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << log.Texts(engine::LogLevel::Error).front();
}

}  // namespace

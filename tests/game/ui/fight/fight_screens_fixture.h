#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "game/core/ui_base.h"
#include "game/ui/fight/in_fight_screen.h"
#include "game/ui/fight/loading/loading_to_lobby_screen.h"
#include "game/ui/fight/revive/revive_screen.h"
#include "game/ui/fight/start_fight_prepare_screen.h"
#include "game/ui/fight/searching_opponent/searching_opponent_screen.h"
#include "game/ui/fight/ui_character_control_screen.h"
#include "game/ui/fight/victory/victory_screen.h"
#include "game/ui/lobby/animal_mix/fighter_status_ui.h"
#include "platform/vibrator/device.h"
#include "tests/game/services/services_fixture.h"

namespace fight_screens_testing {

// Counts the notifications of one topic.
class TopicCounter {
 public:
  explicit TopicCounter(std::string topic);
  ~TopicCounter();
  TopicCounter(const TopicCounter&) = delete;
  TopicCounter& operator=(const TopicCounter&) = delete;

  int count = 0;

 private:
  void On(const std::any& data);
  std::string topic_;
};

// The kept-alive screen root as the game registers it (the registry, the audio and vibration
// managers, every fight screen from its template, a plain home screen and the lobby's stat
// panel), the fight tables and a first-run profile, and the
// ad manager over scripted SDK stand-ins with its first loads requested.
class FightScreensTest : public services_test::ServicesFixture {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  FightScreensTest();
  ~FightScreensTest() override;
  void SetUp() override;

  bool Open(const std::string& screen) const;
  static int Plays(const std::string& sound);
  // Counts the topic's notifications from now on.
  int& Count(const std::string& topic);
  // Frames until at least `seconds` of unscaled time have passed.
  void RunFor(double seconds) { runtime.RunSeconds(seconds); }
  // A rewarded ad loaded and ready to show.
  void RewardedReady();
  // The ad asked for is watched to its reward and closed; the reward pays two frames later.
  void WatchRewarded(int rewards = 1);

  platform::ScopedDevice phone{platform::DeviceInfo::Android(30)};
  engine::ScopedRandom random;
  engine::Ref<engine::GameObject> root;
  engine::Ref<UI::Screen::InFight::InFightScreen> inFight;
  engine::Ref<UI::Screen::TextDisplay::StartFightPrepareScreen> prepare;
  engine::Ref<UI::Screen::InFight::UICharacterControlScreen> controls;
  engine::Ref<UI::Screen::Revive::ReviveScreen> revive;
  engine::Ref<UI::Screen::Loading::LoadingToLobbyScreen> loading;
  engine::Ref<UI::Screen::AnimalMix::FighterStatusUI> statPanel;
  engine::Ref<UI::Screen::Victory::VictoryScreen> victory;
  engine::Ref<UI::Screen::SearchingOpponent::SearchingOpponentScreen> search;

 private:
  std::map<std::string, std::unique_ptr<TopicCounter>> counters_;
};

}  // namespace fight_screens_testing

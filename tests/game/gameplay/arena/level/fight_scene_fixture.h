#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "game/data/cache_in_game.h"
#include "game/gameplay/arena/level/arena_map.h"
#include "platform/vibrator/device.h"
#include "tests/support/log_capture.h"

namespace Gameplay::Character::Enemy {
class Enemy;
}
namespace Gameplay::Character::Player {
class Player;
}

namespace fight_scene_testing {

// The fight scene (build index 3) over the given maps, with the fighters' tables, a first-run
// profile with the first sword, fifteen fake names "Name0" ... "Name14" and the kept-alive
// fight screens. 60 frames per second, fixed steps of 0.02 s, a seeded random source.
class FightSceneTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  // A small open map: a 30 x 30 floor with walls and `points` spawn points.
  static Gameplay::Level::ArenaMap OpenMap(std::vector<glm::vec3> points);
  // Sixteen points on a ring of radius 8.
  static std::vector<glm::vec3> RingPoints(int count = 16);

  // The shipped maps.
  FightSceneTest();
  explicit FightSceneTest(std::vector<Gameplay::Level::ArenaMap> maps);
  ~FightSceneTest() override;
  void TearDown() override;

  // Loads scene 3 with map `mapIndex` and runs until the health-bar screen opens (or `frames`
  // pass); whether it opened.
  bool LoadFight(int mapIndex = 0, int frames = 120);
  bool HealthBarScreenOpen() const;
  bool ScreenOpen(const char* name) const;
  // The bots of the fight, in spawn order.
  std::vector<engine::Ref<Gameplay::Character::Enemy::Enemy>> Bots() const;
  engine::Ref<Gameplay::Character::Player::Player> ThePlayer() const;
  // Kills a bot as a hit does (its death: destroyed at the end of the frame) and runs the frame.
  void Kill(const engine::Ref<Gameplay::Character::Enemy::Enemy>& bot);
  // Kills the bots [from, to) of Bots(), one frame each.
  void KillBots(std::size_t from, std::size_t to);
  void KillPlayer();
  // Frames until at least `seconds` of game time have passed.
  void RunFor(double seconds);
  template <class Pred>
  bool RunUntil(Pred pred, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
      if (pred()) return true;
      runtime.Step();
    }
    return pred();
  }
  int LogCount(const std::string& text) const;
  // Times a signal was sent since the fixture started listening.
  int Signals(const std::string& topic) const;

  platform::ScopedDevice phone;
  testing_support::LogCapture log;
  engine::ScopedRandom random;
  engine::Runtime runtime;
  engine::Ref<engine::GameObject> screens;
  bool expectNoErrors = true;

 private:
  struct TopicCount {
    int count = 0;
    void On(const std::any& /*data*/) { ++count; }
  };
  void Prepare();

  std::map<std::string, std::unique_ptr<TopicCount>> counts_;
};

}  // namespace fight_scene_testing

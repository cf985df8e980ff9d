#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "game/gameplay/arena/bots/enemy.h"
#include "platform/vibrator/device.h"

namespace bench {

// A fight of bots from the bot template on a square navigation floor, set up the way the bots'
// tests do it: the fighters' tables, a first-run profile, the fight screens, a seeded random
// source, 60 frames per second with fixed steps of 0.02 s, the log silenced.
class BotFight {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit BotFight(float floorSize);
  ~BotFight();
  BotFight(const BotFight&) = delete;
  BotFight& operator=(const BotFight&) = delete;

  // One bot at `position`, dressed and given its status as the spawner does, then one frame.
  engine::Ref<Gameplay::Character::Enemy::Enemy> Spawn(const glm::vec3& position);
  // `count` bots on a grid spread over the floor, one per frame.
  void SpawnGrid(int count);
  void StartFight();
  int Alive() const;
  // Health lost and places of every bot in one number: the same fight gives the same one.
  double Fingerprint() const;

  engine::Runtime& runtime() { return runtime_; }

 private:
  platform::ScopedDevice phone_;
  engine::ScopedRandom random_;
  engine::Runtime runtime_;
  float floorSize_;
  engine::Ref<engine::GameObject> screens_;
  std::vector<engine::Ref<Gameplay::Character::Enemy::Enemy>> bots_;
};

// The side of a floor that holds `bots` at the density of 16 bots on 40 x 40.
float FloorForDensityOf16On40(int bots);

// Peak resident memory of the process so far, in megabytes.
double PeakResidentMegabytes();

}  // namespace bench

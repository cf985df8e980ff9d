#pragma once

#include <any>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/engine.h"
#include "game/gameplay/arena/bots/enemy.h"
#include "tests/game/gameplay/character/player_arena_fixture.h"

namespace bot_testing {

// The fighters' stage on a navigation surface: a 40 x 40 floor on layer "Ground" with its mesh,
// the main camera, the fight screens, the tables and a first-run profile. Bots come from the bot
// template, dressed and given their status the way the spawner does it.
class BotArenaTest : public player_testing::PlayerArenaTest {
 public:
  // "StartFightSignal" / "EndFightSignal", as the countdown and the end of the fight send them.
  static void StartFight();
  static void EndFight();

 protected:
  BotArenaTest();

  // A bot from the template at `position`, its Start run (hidden, agent off, no state).
  engine::Ref<Gameplay::Character::Enemy::Enemy> SpawnBot(const glm::vec3& position, int charId, int rarityDif = 0);
  // Places a fighter at once, as a teleport: kinematic bodies and agents follow.
  static void MoveTo(engine::GameObject& fighter, const glm::vec3& position);
  // Runs frames until pred holds or `frames` have passed; whether it held.
  template <class Pred>
  bool RunUntil(Pred pred, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
      if (pred()) return true;
      runtime.Step();
    }
    return pred();
  }
  int LogCount(const std::string& text) const;
};

}  // namespace bot_testing

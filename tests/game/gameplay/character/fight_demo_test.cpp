/*
 * Runs the fighter demo scene for 40 s of game time and checks from its log that the main events
 * of the fight took place without an error.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/data/cache_in_game.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/character/fight_demo.h"
#include "tests/support/log_capture.h"

namespace player_testing {
namespace {

TEST(FightDemoTest, TellsTheWholeFightFromTheFirstHitToTheRevive) {
  testing_support::LogCapture log;
  {
    // The inner scope ends the runtime and its scene before the data singletons they use are
    // reset.
    engine::Runtime runtime;
    Gameplay::Character::Practice::RegisterFighterDemoScene(runtime, 0);
    runtime.LoadScene(0);
    runtime.RunSeconds(40.0);
  }
  Data::CacheInGame::SetInstance(nullptr);
  Data::UserLocalData::SetInstance(nullptr);

  // Each line is looked for on its own, so their order in the log is not checked.
  for (const char* line : {"Sparrow is hit for 70", "Sparrow dies", "Player reaches level 2", "Player is hit for 45",
                           "Player dies", "the revive screen opens", "fights on with the bazooka", "the fight ends"}) {
    EXPECT_TRUE(log.Contains(line)) << line;
  }
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace player_testing

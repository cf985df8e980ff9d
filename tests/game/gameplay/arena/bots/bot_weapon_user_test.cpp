/*
 * Checks the queue between a bot's request to attack and the swing of its sword. Each EnemyAttack
 * call draws a pause in seconds and strikes when it has run out, so the pauses are scripted before
 * the requests are made.
 */
#include <gtest/gtest.h>

#include "game/gameplay/arena/bots/enemy_use_weapon_controller.h"
#include "game/gameplay/character/weapons/melee_attack.h"
#include "tests/game/gameplay/arena/bot_arena_fixture.h"

namespace bot_testing {
namespace {

// Each request strikes once after its own pause; switching the weapon user off cancels only the
// latest request.
TEST_F(BotArenaTest, QueuedAttacksStrikeAfterTheirPauseAndSwitchingOffCancelsOnlyTheLatest) {
  auto bot = SpawnBot({0.0f, 0.0f, 0.0f}, 0);
  auto weaponUser = bot->enemyUseWeaponController;
  const auto sword = weaponUser->meleeAttack;
  // The pauses go out in the order of the requests: 0.9 s to the first and 0.2 s to the second.
  random.generator().ScriptFloats({0.9f, 0.2f});
  const double start = runtime.time().time;
  weaponUser->EnemyAttack();
  weaponUser->EnemyAttack();
  weaponUser->set_enabled(false);
  weaponUser->set_enabled(true);

  // A swing at about 0.2 s would mean that the wrong request, or none, was cancelled.
  ASSERT_TRUE(RunUntil([&] { return !sword->canAttack; }, 120));
  EXPECT_NEAR(runtime.time().time - start, 0.9, 0.05) << "the 0.2 s request was cancelled";
  EXPECT_EQ(sword->attackCount, 1);
}

TEST_F(BotArenaTest, TheEndOfTheFightDropsEveryQueuedAttack) {
  auto bot = SpawnBot({0.0f, 0.0f, 0.0f}, 0);
  StartFight();
  const auto sword = bot->enemyUseWeaponController->meleeAttack;
  random.generator().ScriptFloats({0.5f, 0.3f});
  bot->enemyUseWeaponController->EnemyAttack();
  bot->enemyUseWeaponController->EnemyAttack();
  EndFight();
  // Ninety frames run well past the longer pause of 0.5 s, so a surviving request would show.
  EXPECT_FALSE(RunUntil([&] { return !sword->canAttack; }, 90));
}

}  // namespace
}  // namespace bot_testing

/*
 * Supplies the shared steps of the bot arena tests: building the stage, spawning bots, starting
 * and ending fights by signal, moving fighters and counting log lines.
 */
#include "tests/game/gameplay/arena/bot_arena_fixture.h"

#include "game/core/observer.h"
#include "game/data/common_data.h"
#include "tests/support/practice/practice_stage.h"

namespace bot_testing {

using engine::GameObject;
using engine::Ref;
using Gameplay::Character::Enemy::Enemy;
using Utils::Pattern::Observer;

// Screens and stage are built before the start-up frames run, so those frames already include
// both.
BotArenaTest::BotArenaTest() {
  screens = practice::BuildScreens();
  practice::BuildNavigationStage();
  runtime.RunFrames(kStartUpFrames);
}

Ref<Enemy> BotArenaTest::SpawnBot(const glm::vec3& position, int charId, int rarityDif) {
  // One step follows the spawn, so the caller gets a bot that has been through a frame.
  auto bot = practice::SpawnTemplateBot(position, charId, rarityDif);
  runtime.Step();
  return bot;
}

void BotArenaTest::StartFight() { Observer::Instance().Notify(CommonData::ConstSignalName::StartFightSignal); }

void BotArenaTest::EndFight() { Observer::Instance().Notify(CommonData::ConstSignalName::EndFightSignal); }

void BotArenaTest::MoveTo(GameObject& fighter, const glm::vec3& position) {
  fighter.transform().set_position(position);
}

int BotArenaTest::LogCount(const std::string& text) const {
  int count = 0;
  // Only lines equal to the whole text count.
  for (const auto& line : log.lines()) count += line.text == text ? 1 : 0;
  return count;
}

}  // namespace bot_testing

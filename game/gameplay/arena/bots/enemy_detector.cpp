/*
 * Reacts when a collider enters the bot's sight volume: a fighter other than the bot replaces the
 * present target, even in mid-chase, and the chase state starts.
 */
#include "game/gameplay/arena/bots/enemy_detector.h"

#include <string>

#include "game/gameplay/arena/bots/enemy.h"
#include "game/gameplay/arena/bots/fighter_checks.h"
#include "game/gameplay/character/fighter_of_collider.h"

namespace Gameplay::Character::Enemy {

void EnemyDetector::OnTriggerEnter(const engine::Ref<engine::Collider>& other) {
  const auto seen = FighterOfCollider(*other);
  // The bot's own capsule lies inside its sight sphere, so it has to be ruled out here.
  if (!seen || IsSelf(*me, *seen)) return;
  auto& bot = *me;
  const std::string current = bot.CurrentState != nullptr ? bot.CurrentState->ToString() : std::string();
  engine::Log::Info("this.me.CurrentState: " + current + "; " + bot.KnockedBackState.ToString() + "; " +
                    (bot.CurrentState == &bot.RoamingAroundState ? "True" : "False"));
  // A sighting dropped here is not kept for later; it is logged all the same.
  if (bot.CurrentState == &bot.KnockedBackState || bot.CurrentState == &bot.DeathState) return;
  // The target is set before the switch because the chase reads it.
  bot.target = seen;
  bot.SwitchState(bot.ChaseEnemyState);
}

}  // namespace Gameplay::Character::Enemy

/*
 * Turns trigger events on the attack volume into target and state changes on the bot. The handlers
 * first resolve the collider to a fighter and ignore anything that has none.
 */
#include "game/gameplay/arena/bots/attack_range.h"

#include "game/gameplay/arena/bots/enemy.h"
#include "game/gameplay/arena/bots/fighter_checks.h"
#include "game/gameplay/character/fighter_of_collider.h"

namespace Gameplay::Character::Enemy::Weapon::Sword {

void AttackRange::OnTriggerEnter(const engine::Ref<engine::Collider>& other) {
  const auto fighter = FighterOfCollider(*other);
  if (!fighter || IsSelf(*enemy, *fighter)) return;
  enemy->target = fighter;
  enemy->SwitchState(enemy->AttackState);
}

void AttackRange::OnTriggerStay(const engine::Ref<engine::Collider>& other) {
  auto& bot = *enemy;
  // Limited to the chase, so a bot already attacking does not re-enter its attack on every stay
  // event.
  if (bot.CurrentState != &bot.ChaseEnemyState) return;
  const auto fighter = FighterOfCollider(*other);
  if (fighter && fighter == bot.target) bot.SwitchState(bot.AttackState);
}

void AttackRange::OnTriggerExit(const engine::Ref<engine::Collider>& other) {
  const auto fighter = FighterOfCollider(*other);
  if (!fighter) return;
  auto& bot = *enemy;
  // A chase begun here would cut short a knock-back or revive a dying bot.
  if (bot.CurrentState == &bot.KnockedBackState || bot.CurrentState == &bot.DeathState) return;
  // Equal health is not enough: at 40 the bot chases a fighter with 30, not one with 40. This also
  // rules out the bot itself, which equals its own health.
  if (RemainingHealth(*fighter) >= RemainingHealth(bot)) return;
  bot.target = fighter;
  bot.SwitchState(bot.ChaseEnemyState);
}

}  // namespace Gameplay::Character::Enemy::Weapon::Sword

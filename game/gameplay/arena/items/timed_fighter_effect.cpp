/*
 * Counts the effect's time down and leads both endings, time up and disabling, through the
 * object's destruction, where Restore is called.
 */
#include "game/gameplay/arena/items/timed_fighter_effect.h"

namespace Gameplay::Item {

void TimedFighterEffect::Begin(const engine::Ref<Character::ICharacterBase>& fighter) {
  character = fighter;
  StartCoroutine(CountDownToEnd());
}

void TimedFighterEffect::Restart() {
  // The old countdown would otherwise still destroy the effect at its first end time.
  StopAllCoroutines();
  StartCoroutine(CountDownToEnd());
}

engine::Routine TimedFighterEffect::CountDownToEnd() {
  co_await engine::WaitForSeconds(DurationSeconds());
  engine::Destroy(gameObject());
}

void TimedFighterEffect::OnDisable() {
  // character is null until Begin, so disabling an effect still in its item does not destroy it.
  if (character && !owner().IsDestroyed()) engine::Destroy(gameObject());
}

void TimedFighterEffect::OnDestroy() {
  // A fighter destroyed together with its effect needs no restoring.
  if (character) Restore(*character);
}

}  // namespace Gameplay::Item

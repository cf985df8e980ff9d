#include "game/gameplay/arena/items/double_damage_effect.h"

#include "game/data/common_data.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/gameplay/character/animation/vfx_helper.h"

namespace Gameplay::Item::DoubleDamage {

void DoubleDamageEffect::StartDoubleDamageEffect(const engine::Ref<Character::ICharacterBase>& fighter) {
  character = fighter;
  character->VfxHelper()->DoubleDamageVfxToggle(true);
  const auto status = character->CharacterStatus();
  realDamage = static_cast<float>(status->Damage);
  status->bazookaDamageMultiple = DamageMultiple;
  status->AssignDamage(DamageMultiple * realDamage);
  StartCoroutine(CountDownToStopSpeedUp());
}

engine::Routine DoubleDamageEffect::CountDownToStopSpeedUp() {
  co_await engine::WaitForSeconds(CommonData::MiscParam::WaitToStopDoubleDamageTime);
  engine::Destroy(gameObject());
}

void DoubleDamageEffect::Restart() {
  StopAllCoroutines();
  StartCoroutine(CountDownToStopSpeedUp());
}

void DoubleDamageEffect::OnDisable() {
  if (character && !owner().IsDestroyed()) engine::Destroy(gameObject());
}

void DoubleDamageEffect::OnDestroy() {
  // A fighter destroyed together with its effect needs no restoring.
  if (!character) return;
  if (const auto status = character->CharacterStatus()) {
    status->bazookaDamageMultiple = 1;
    status->AssignDamage(realDamage);
  }
  if (const auto vfx = character->VfxHelper()) vfx->DoubleDamageVfxToggle(false);
}

}  // namespace Gameplay::Item::DoubleDamage

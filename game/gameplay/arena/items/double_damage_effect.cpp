/*
 * Doubles a fighter's damage at the start and puts it back at the end. realDamage carries the
 * original value from one to the other, so it has to be read before the doubled damage is
 * assigned.
 */
#include "game/gameplay/arena/items/double_damage_effect.h"

#include "game/data/common_data.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/gameplay/character/animation/vfx_helper.h"

namespace Gameplay::Item::DoubleDamage {

void DoubleDamageEffect::StartDoubleDamageEffect(const engine::Ref<Character::ICharacterBase>& fighter) {
  Begin(fighter);
  fighter->VfxHelper()->DoubleDamageVfxToggle(true);
  const auto status = fighter->CharacterStatus();
  realDamage = static_cast<float>(status->Damage);
  status->bazookaDamageMultiple = DamageMultiple;
  // With a Damage of 15, realDamage holds 15, 30 is assigned now, and Restore assigns 15 again.
  status->AssignDamage(DamageMultiple * realDamage);
}

float DoubleDamageEffect::DurationSeconds() const { return CommonData::MiscParam::WaitToStopDoubleDamageTime; }

void DoubleDamageEffect::Restore(Character::ICharacterBase& fighter) {
  // Status and effect are tested separately, so a missing status does not leave the visual effect
  // running.
  if (const auto status = fighter.CharacterStatus()) {
    status->bazookaDamageMultiple = 1;
    status->AssignDamage(realDamage);
  }
  if (const auto vfx = fighter.VfxHelper()) vfx->DoubleDamageVfxToggle(false);
}

}  // namespace Gameplay::Item::DoubleDamage

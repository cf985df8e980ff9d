/*
 * Raises the fighter's speed and turns on its visual effects while the base class counts down,
 * then undoes both in Restore.
 */
#include "game/gameplay/arena/items/speed_up_effect.h"

#include "game/data/common_data.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/gameplay/character/animation/vfx_helper.h"

namespace Gameplay::Item::SpeedUp {

void SpeedUpEffect::StartSpeedUpEffect(const engine::Ref<Character::ICharacterBase>& fighter) {
  Begin(fighter);
  fighter->VfxHelper()->SpeedUpVfxToggle(true);
  const auto status = fighter->CharacterStatus();
  // A Speed of 4 assigns 6. Restore assigns Speed itself, so no earlier value has to be saved
  // here.
  status->AssignSpeed(SpeedMultiple * status->Speed);
}

float SpeedUpEffect::DurationSeconds() const { return CommonData::MiscParam::WaitToStopSpeedUpTime; }

void SpeedUpEffect::Restore(Character::ICharacterBase& fighter) {
  if (const auto status = fighter.CharacterStatus()) status->AssignSpeed(status->Speed);
  if (const auto vfx = fighter.VfxHelper()) vfx->SpeedUpVfxToggle(false);
}

}  // namespace Gameplay::Item::SpeedUp

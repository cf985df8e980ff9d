#include "game/gameplay/arena/items/speed_up_effect.h"

#include "game/data/common_data.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/gameplay/character/animation/vfx_helper.h"

namespace Gameplay::Item::SpeedUp {

void SpeedUpEffect::StartSpeedUpEffect(const engine::Ref<Character::ICharacterBase>& fighter) {
  character = fighter;
  character->VfxHelper()->SpeedUpVfxToggle(true);
  const auto status = character->CharacterStatus();
  status->AssignSpeed(SpeedMultiple * status->Speed);
  StartCoroutine(CountDownToStopSpeedUp());
}

engine::Routine SpeedUpEffect::CountDownToStopSpeedUp() {
  co_await engine::WaitForSeconds(CommonData::MiscParam::WaitToStopSpeedUpTime);
  engine::Destroy(gameObject());
}

void SpeedUpEffect::Restart() {
  StopAllCoroutines();
  StartCoroutine(CountDownToStopSpeedUp());
}

void SpeedUpEffect::OnDisable() {
  if (character && !owner().IsDestroyed()) engine::Destroy(gameObject());
}

void SpeedUpEffect::OnDestroy() {
  // A fighter destroyed together with its effect needs no restoring.
  if (!character) return;
  if (const auto status = character->CharacterStatus()) status->AssignSpeed(status->Speed);
  if (const auto vfx = character->VfxHelper()) vfx->SpeedUpVfxToggle(false);
}

}  // namespace Gameplay::Item::SpeedUp

#include "game/gameplay/character/animation/vfx_helper.h"

#include "engine/core/instantiate.h"

namespace Gameplay::Character::Vfx {

void VfxHelper::Restart(const engine::Ref<engine::GameObject>& vfx) {
  vfx->SetActive(false);
  if (vfx) vfx->SetActive(true);
}

void VfxHelper::PlayLevelUpVfx() { Restart(levelUpVfx); }

void VfxHelper::PlayHealingVfx() { Restart(healingVfx); }

void VfxHelper::PlayDieVfx() {
  dieVfx->transform().SetParent({});
  dieVfx->transform().set_position(transform().position());
  Restart(dieVfx);
}

void VfxHelper::SpeedUpVfxToggle(bool showVfx) {
  for (const auto& vfx : speedUpVfx) vfx->SetActive(showVfx);
}

void VfxHelper::DoubleDamageVfxToggle(bool showVfx) { doubleDamageVfx->SetActive(showVfx); }

void VfxHelper::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(levelUpVfx);
  map.Remap(dieVfx);
  map.Remap(healingVfx);
  map.Remap(speedUpVfx);
  map.Remap(doubleDamageVfx);
}

}  // namespace Gameplay::Character::Vfx

/*
 * Switches effect objects on and off, and lends the death effect to the world until the fighter is
 * enabled again.
 */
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
  auto& effect = dieVfx->transform();
  // The place is saved only on the first detach; a second death before OnEnable would otherwise
  // overwrite it with an empty parent and a world position.
  if (!dieVfxDetached_) {
    dieVfxParent_ = effect.parent();
    dieVfxLocalPosition_ = effect.localPosition();
    dieVfxDetached_ = true;
  }
  effect.SetParent({}, true);
  Restart(dieVfx);
}

void VfxHelper::OnEnable() {
  // An ordinary enable, with nothing detached, changes nothing.
  if (!dieVfxDetached_ || !dieVfx || !dieVfxParent_) return;
  dieVfxDetached_ = false;
  // World position is not kept here, since the saved local one is set next.
  dieVfx->transform().SetParent(dieVfxParent_, false);
  dieVfx->transform().set_localPosition(dieVfxLocalPosition_);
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
  map.Remap(dieVfxParent_);
}

}  // namespace Gameplay::Character::Vfx

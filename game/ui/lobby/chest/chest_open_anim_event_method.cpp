/*
 * Carries out the side effects of the chest-opening animation. The constructor registers each
 * handler under a text name by which the timeline's events call it, and a handler whose target is
 * absent does nothing.
 */
#include "game/ui/lobby/chest/chest_open_anim_event_method.h"

#include "game/core/audio_manager.h"
#include "game/data/common_data.h"

namespace UI::Chest {

ChestOpenAnimEventMethod::ChestOpenAnimEventMethod() {
  // The strings must match the event names in the timeline; renaming a method does not rename its
  // event.
  RegisterMethod("PlayOpenChestSound", &ChestOpenAnimEventMethod::PlayOpenChestSound);
  RegisterMethod("PlaySmokeVfxOnOpenChest", &ChestOpenAnimEventMethod::PlaySmokeVfxOnOpenChest);
  RegisterMethod("ShowClaimBtn", &ChestOpenAnimEventMethod::ShowClaimBtn);
}

void ChestOpenAnimEventMethod::PlayOpenChestSound() {
  if (auto audio = Manager::AudioManager::Instance()) audio->PlaySFXByName(CommonData::ConstSfxName::SfxOpenChest);
}

void ChestOpenAnimEventMethod::PlaySmokeVfxOnOpenChest() {
  if (smokeVfx) smokeVfx->Play();
}

void ChestOpenAnimEventMethod::ShowClaimBtn() {
  if (claimBtn) claimBtn->SetActive(true);
}

void ChestOpenAnimEventMethod::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(smokeVfx);
  map.Remap(claimBtn);
}

}  // namespace UI::Chest

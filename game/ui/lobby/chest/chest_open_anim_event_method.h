#pragma once

#include "engine/core/engine.h"
#include "engine/ui/ui_particle.h"

namespace UI::Chest {

// Receives the chest-opening timeline's events: the opening sound, the smoke puff and, at the
// end, the claim button.
class ChestOpenAnimEventMethod : public engine::Component {
 public:
  engine::Ref<engine::UIParticle> smokeVfx;
  engine::Ref<engine::GameObject> claimBtn;

  ChestOpenAnimEventMethod();

  void PlayOpenChestSound();
  void PlaySmokeVfxOnOpenChest();
  void ShowClaimBtn();

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Chest

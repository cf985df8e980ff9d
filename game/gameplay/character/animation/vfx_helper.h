#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace Gameplay::Character::Vfx {

// A fighter's effect objects. It sits on the fighter's own object. Showing a hidden effect object
// starts its effect from the beginning, so a restart hides and shows it within one frame.
class VfxHelper : public engine::Component {
 public:
  // Set on the template.
  engine::Ref<engine::GameObject> levelUpVfx;
  engine::Ref<engine::GameObject> dieVfx;
  engine::Ref<engine::GameObject> healingVfx;
  std::vector<engine::Ref<engine::GameObject>> speedUpVfx;
  engine::Ref<engine::GameObject> doubleDamageVfx;

  void PlayLevelUpVfx();
  void PlayHealingVfx();
  // Detaches the death effect so it outlives a destroyed bot, places it where the fighter stands
  // now (a revived player dies elsewhere the second time) and restarts it.
  void PlayDieVfx();
  void SpeedUpVfxToggle(bool showVfx);
  void DoubleDamageVfxToggle(bool showVfx);

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  static void Restart(const engine::Ref<engine::GameObject>& vfx);
};

}  // namespace Gameplay::Character::Vfx

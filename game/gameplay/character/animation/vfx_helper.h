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
  // Detaches the death effect where it stands in the world, so it outlives a destroyed bot, and
  // restarts it; a revived fighter takes it back to its place on itself.
  void PlayDieVfx();
  void SpeedUpVfxToggle(bool showVfx);
  void DoubleDamageVfxToggle(bool showVfx);

 protected:
  void OnEnable() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  static void Restart(const engine::Ref<engine::GameObject>& vfx);

  // The death effect's place on the fighter while it is detached.
  bool dieVfxDetached_ = false;
  engine::Ref<engine::Transform> dieVfxParent_;
  glm::vec3 dieVfxLocalPosition_{0.0f};
};

}  // namespace Gameplay::Character::Vfx

#pragma once

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/gameplay/arena/crystals/i_exp_source_obj.h"

namespace Gameplay::Item::Crystal {

// An experience crystal. A fighter touching it gains experience; the crystal then hides for
// 15 s and shows again on the same spot. Crystals are never destroyed during a fight.
class ExpCrystal : public engine::Component, public IExpSourceObj {
 public:
  // The experience a bot gains from a crystal (the player gains MiscParam::CrystalExp).
  static constexpr int BotCrystalExp = 4;
  static constexpr int HiddenMs = 15000;

  // Set on the template.
  engine::Ref<engine::GameObject> crystalVisualObj;
  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::GameObject> touchVfx;

  void OnItemTouch(const engine::Ref<Character::ICharacterBase>& characterBase) override;
  // Hides the crystal at once and shows it again 15 s (scaled) and one frame later.
  void DisableCrystalForSecs();

 protected:
  void OnTriggerEnter(const engine::Ref<engine::Collider>& other) override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  // Holds its own references: it outlives nothing but may outlive the crystal's scene.
  static engine::Task<> HideAndReturn(engine::Ref<engine::GameObject> visual, engine::Ref<engine::Collider> trigger,
                                      engine::Ref<engine::GameObject> vfx);
};

}  // namespace Gameplay::Item::Crystal

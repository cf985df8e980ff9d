#pragma once

#include "engine/core/engine.h"
#include "engine/render/trail_renderer.h"

namespace Gameplay::Character::Player::Weapon::Sword {

class CharacterDealDamageHitBox;

// Receives the attack clips' events on the fighter's animator object and switches the blade's
// hit volume and trail with them.
class AttackEventMethod : public engine::Component {
 public:
  engine::Ref<CharacterDealDamageHitBox> characterDealDamageHitBox;
  engine::Ref<engine::TrailRenderer> xWeaponTrailObj;
  bool isBot = false;

  AttackEventMethod();

  // The blade starts to cut: the swing's sound (not for bots), the trail, the hit volume.
  void ActiveDamage();
  // The cut ends, or the swing was cut short: trail and hit volume off.
  void InActiveDamage();
  void AttackVFX() {}
  void OffAttackVFX() {}

 protected:
  void OnEnable() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  void SetTrailEmitting(bool emitting);
};

}  // namespace Gameplay::Character::Player::Weapon::Sword

#pragma once

#include "engine/core/engine.h"
#include "game/gameplay/character/i_character_base.h"

namespace Gameplay::Item::DoubleDamage {

// A running double damage, on its own object under the fighter: twice the sword damage and the
// bazooka's for 7 s; its destruction (at the end, or with the fighter) restores the damage it found.
class DoubleDamageEffect : public engine::Component {
 public:
  static constexpr int DamageMultiple = 2;

  engine::Ref<Character::ICharacterBase> character;
  float realDamage = 0.0f;

  void StartDoubleDamageEffect(const engine::Ref<Character::ICharacterBase>& fighter);
  // A second pick-up of the kind: the running effect starts its time again.
  void Restart();

 protected:
  // The fighter left the fight (its death): the effect ends now rather than never.
  void OnDisable() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(character); }

 private:
  engine::Routine CountDownToStopSpeedUp();
};

}  // namespace Gameplay::Item::DoubleDamage

#pragma once

#include "engine/core/engine.h"
#include "game/gameplay/character/i_character_base.h"

namespace Gameplay::Item::SpeedUp {

// A running speed-up, on its own object under the fighter: 1.5 times the speed stat and the
// speed-up effects for 7 s; its destruction (at the end, or with the fighter) restores the fighter.
class SpeedUpEffect : public engine::Component {
 public:
  static constexpr float SpeedMultiple = 1.5f;

  engine::Ref<Character::ICharacterBase> character;

  void StartSpeedUpEffect(const engine::Ref<Character::ICharacterBase>& fighter);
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

}  // namespace Gameplay::Item::SpeedUp

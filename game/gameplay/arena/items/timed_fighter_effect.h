#pragma once

#include "engine/core/engine.h"
#include "game/gameplay/character/i_character_base.h"

namespace Gameplay::Item {

// A power-up's running effect, on its own object under the fighter. It ends (its object destroyed)
// when its time runs out or when its fighter leaves the fight (its death); a second pick-up of the
// kind starts its time again. Its destruction restores the fighter, unless the fighter went with it.
class TimedFighterEffect : public engine::Component {
 public:
  engine::Ref<Character::ICharacterBase> character;

  // A second pick-up of the kind: the running effect starts its time again.
  void Restart();

 protected:
  // Takes `fighter` and starts the time; the kind applies itself after.
  void Begin(const engine::Ref<Character::ICharacterBase>& fighter);
  virtual float DurationSeconds() const = 0;
  // Gives the fighter back what the effect changed.
  virtual void Restore(Character::ICharacterBase& fighter) = 0;

  void OnDisable() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(character); }

 private:
  engine::Routine CountDownToEnd();
};

}  // namespace Gameplay::Item

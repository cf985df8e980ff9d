#pragma once

#include "engine/core/ref.h"
#include "game/gameplay/character/i_character_base.h"

namespace Gameplay::Item {

// A pick-up that gives experience to the fighter touching it.
class IExpSourceObj {
 public:
  virtual ~IExpSourceObj() = default;

  virtual void OnItemTouch(const engine::Ref<Character::ICharacterBase>& characterBase) = 0;

 protected:
  IExpSourceObj() = default;
  IExpSourceObj(const IExpSourceObj&) = default;
  IExpSourceObj& operator=(const IExpSourceObj&) = default;
};

}  // namespace Gameplay::Item

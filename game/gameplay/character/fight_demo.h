#pragma once

#include "engine/core/runtime.h"

namespace Gameplay::Character::Practice {

// A scripted little fight on the practice stage, told in the log: the player walks up to a
// sparring bot and cuts it down with its combo, picks up crystals and levels up, then a much
// stronger bot comes for it and kills it; two seconds later the revive screen opens and the
// player is revived with the bazooka.
void RegisterFighterDemoScene(engine::Runtime& runtime, int buildIndex);

}  // namespace Gameplay::Character::Practice

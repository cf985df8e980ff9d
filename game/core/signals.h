#pragma once

#include "engine/core/ref.h"

namespace Gameplay::Character::Player {
class Player;
}

namespace Signals {

// Payload of "AssignPlayerSignal": the player's fighter.
struct AssignPlayerSignal {
  engine::Ref<Gameplay::Character::Player::Player> Player;
};

// Payload of "ScaleCamByLevelUpSignal": the scale of the size row just reached.
struct ScaleCamByLevelUpSignal {
  float CamScale = 0.0f;
};

}  // namespace Signals

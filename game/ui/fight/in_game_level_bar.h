#pragma once

#include "engine/core/engine.h"

namespace Gameplay::Character::Player {
class CharacterLevelController;
}

namespace UI::Screen::InFight {

// The player's in-fight level bar. This records the fraction of the level reached; the fill
// tweens and the level text come with the fight HUD.
class InGameLevelBar : public engine::Component {
 public:
  float progress = 0.0f;
  // The player's level controller, taken from the player's fighter on first use.
  engine::Ref<Gameplay::Character::Player::CharacterLevelController> lvController;

  // A direct call despite its name: refreshes the bar from the player's experience.
  void OnUpdateLevelInGameBarSignal();
};

}  // namespace UI::Screen::InFight

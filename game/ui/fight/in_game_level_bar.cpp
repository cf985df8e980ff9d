#include "game/ui/fight/in_game_level_bar.h"

#include "game/gameplay/character/status/character_level_controller.h"
#include "game/gameplay/character/player/player.h"

namespace UI::Screen::InFight {

void InGameLevelBar::OnUpdateLevelInGameBarSignal() {
  if (!lvController) lvController = Gameplay::Character::Player::Player::Instance()->characterLevelController;
  const int span = lvController->ExpNeed() - lvController->PreNeedExp();
  // At the last level the span is zero and the bar shows full.
  progress = span == 0 ? 1.0f
                       : static_cast<float>(lvController->Exp - lvController->PreNeedExp()) /
                             static_cast<float>(span);
}

}  // namespace UI::Screen::InFight

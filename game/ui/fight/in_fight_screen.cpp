#include "game/ui/fight/in_fight_screen.h"

namespace UI::Screen::InFight {

void InFightScreen::RemapReferences(const engine::ReferenceMap& map) {
  UIBase::RemapReferences(map);
  map.Remap(killCountTxt);
  map.Remap(inGameLevelBar);
  map.Remap(boardRankingContainer);
}

}  // namespace UI::Screen::InFight

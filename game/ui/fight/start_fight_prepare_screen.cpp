#include "game/ui/fight/start_fight_prepare_screen.h"

namespace UI::Screen::TextDisplay {

void StartFightPrepareScreen::EnableFunc() {
  damageTxtContainer->DisableAllChild();
  healthTxtContainer->DisableAllChild();
}

void StartFightPrepareScreen::RemapReferences(const engine::ReferenceMap& map) {
  UIBase::RemapReferences(map);
  map.Remap(damageTxtContainer);
  map.Remap(healthTxtContainer);
}

}  // namespace UI::Screen::TextDisplay

/*
 * Remaps the control screen's widget references after the base class has done its own; a new
 * reference field needs a line here too.
 */
#include "game/ui/fight/ui_character_control_screen.h"

namespace UI::Screen::InFight {

void UICharacterControlScreen::RemapReferences(const engine::ReferenceMap& map) {
  UIBase::RemapReferences(map);
  map.Remap(uiCanvasControllerInput);
  map.Remap(mobileDisableAutoSwitchControls);
  map.Remap(uiVirtualButton);
  map.Remap(bazookaCrossHairObj);
  map.Remap(touchpad);
  map.Remap(axisInputPinchGesture);
}

}  // namespace UI::Screen::InFight

#pragma once

#include "engine/ui/on_screen_controls.h"
#include "engine/ui/pinch_axis.h"
#include "engine/ui/stick_input_bridge.h"
#include "engine/ui/touch_pad.h"
#include "engine/ui/virtual_button.h"
#include "game/core/ui_base.h"

namespace UI::Screen::InFight {

// The on-screen controls of a fight: the stick, the attack button, the camera's touch pad and
// pinch, and the bazooka cross-hair. The fight scene wires them to the player and the camera.
class UICharacterControlScreen : public UI::UIBase {
 public:
  // Feeds the stick into the player's move input.
  engine::Ref<engine::StickInputBridge> uiCanvasControllerInput;
  // Keeps the controls shown and active; holds the player's input.
  engine::Ref<engine::OnScreenControls> mobileDisableAutoSwitchControls;
  engine::Ref<engine::VirtualButton> uiVirtualButton;
  // Shown only while the player fights with the bazooka.
  engine::Ref<engine::GameObject> bazookaCrossHairObj;
  engine::Ref<engine::TouchPad> touchpad;
  engine::Ref<engine::PinchAxis> axisInputPinchGesture;

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Screen::InFight

/*
 * Builds the on-screen controls of a fight in code and wires them to one screen component on the
 * root. The touch pad, stick, attack button and cross-hair become children of that root, while the
 * stick bridge and the control switcher sit on the root itself. The order of creation matters,
 * both for what lies on top and because the root's components are given widgets made earlier.
 */
#include "game/ui/fight/ui_character_control_screen_template.h"

#include "engine/ui/joystick.h"
#include "game/data/common_data.h"
#include "game/ui/fight/ui_elements.h"

namespace UI::Screen::InFight {

using namespace UI::Screen::Elements;

engine::Ref<UICharacterControlScreen> UICharacterControlScreenTemplate::Build(
    const engine::Ref<engine::Transform>& parent) {
  engine::ConstructionScope scope;
  auto root = Element(CommonData::ConstUiName::UICharacterControlScreen, parent);
  Fill(root);
  auto screen = root->AddComponent<UICharacterControlScreen>();
  const auto at = root->transformRef();

  // First, so the stick and the button lie above it.
  auto pad = Element("TouchPad", at);
  Fill(pad);
  screen->touchpad = pad->AddComponent<engine::TouchPad>();
  screen->axisInputPinchGesture = pad->AddComponent<engine::PinchAxis>();

  auto stickObject = Element("Joystick", at);
  Place(stickObject, {0.2f, 0.15f}, {360.0f, 360.0f});
  auto stick = stickObject->AddComponent<engine::Joystick>();
  auto attackObject = Element("AttackButton", at);
  Place(attackObject, {0.82f, 0.15f}, {240.0f, 240.0f});
  screen->uiVirtualButton = attackObject->AddComponent<engine::VirtualButton>();

  screen->bazookaCrossHairObj = Element("BazookaCrossHair", at);
  Place(screen->bazookaCrossHairObj, {0.5f, 0.5f}, {96.0f, 96.0f});
  screen->bazookaCrossHairObj->SetActive(false);

  // These two come after the widgets because they are handed the finished stick and the two
  // control objects. The touch pad and the cross-hair are not among the controls passed on.
  screen->uiCanvasControllerInput = root->AddComponent<engine::StickInputBridge>();
  screen->uiCanvasControllerInput->set_stick(stick);
  screen->mobileDisableAutoSwitchControls = root->AddComponent<engine::OnScreenControls>();
  screen->mobileDisableAutoSwitchControls->set_controls({stickObject, attackObject});
  root->SetActive(false);
  return screen;
}

}  // namespace UI::Screen::InFight

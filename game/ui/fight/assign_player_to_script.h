#pragma once

#include <any>

#include "engine/core/engine.h"

namespace Gameplay::Character::CameraHelper {
class CameraController;
}
namespace UI::Screen::InFight {
class UICharacterControlScreen;
}

namespace UI {

// Of the fight scene, beside the fight camera: on every "AssignPlayerSignal" shows the control
// screen, hands the camera its touch pad and pinch, and, with a player in the signal, feeds the
// stick into that player's input and the attack button into its weapon. "HideJoystickControlSignal"
// and the fight scene's end hide the controls.
class AssignPlayerToScript : public engine::Component {
 public:
  engine::Ref<Gameplay::Character::CameraHelper::CameraController> cameraController;
  // Looked up on each assignment.
  engine::Ref<UI::Screen::InFight::UICharacterControlScreen> uICharacterControlScreen;

  // The payload is a Signals::AssignPlayerSignal, or none.
  void OnAssignPlayerSignal(const std::any& data);
  void OnHideJoystickControlSignal(const std::any& data);
  // The player's weapon attacks.
  void AttackEvent();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  void HideControls();
};

}  // namespace UI

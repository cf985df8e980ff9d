/*
 * Connects the on-screen fight controls to the player a signal carries, and hides them again on a
 * hide signal or on destruction. Awake subscribes both handlers and OnDestroy removes them. An
 * assignment finds the control screen by name in the UI manager, keeps it in
 * uICharacterControlScreen, then wires camera, input and attack button in that order. HideControls
 * works on that kept reference, so it does nothing until an assignment has found the screen.
 */
#include "game/ui/fight/assign_player_to_script.h"

#include <memory>

#include "engine/ui/player_input.h"
#include "game/core/observer.h"
#include "game/core/signals.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/gameplay/arena/camera/camera_controller.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/weapons/use_weapon_controller.h"
#include "game/ui/fight/ui_character_control_screen.h"

namespace UI {
namespace {

using CommonData::ConstSignalName;
using CommonData::ConstUiName;
using Gameplay::Character::Player::Player;
using Utils::Pattern::Observer;

// The pointer form of any_cast gives null instead of throwing when the payload is empty or of
// another type, so such a signal reads as one without a player.
engine::Ref<Player> SignalledPlayer(const std::any& data) {
  const auto* signal = std::any_cast<Signals::AssignPlayerSignal>(&data);
  return signal ? signal->Player : engine::Ref<Player>();
}

}  // namespace

void AssignPlayerToScript::Awake() {
  auto& hub = Observer::Instance();
  hub.AddObserver(ConstSignalName::AssignPlayerSignal, {this, &AssignPlayerToScript::OnAssignPlayerSignal});
  hub.AddObserver(ConstSignalName::HideJoystickControlSignal, {this, &AssignPlayerToScript::OnHideJoystickControlSignal});
}

void AssignPlayerToScript::OnDestroy() {
  // The controls outlive this component and would stay on screen if they were not switched off
  // here.
  HideControls();
  auto& hub = Observer::Instance();
  hub.RemoveObserver(ConstSignalName::AssignPlayerSignal, {this, &AssignPlayerToScript::OnAssignPlayerSignal});
  hub.RemoveObserver(ConstSignalName::HideJoystickControlSignal,
                     {this, &AssignPlayerToScript::OnHideJoystickControlSignal});
}

void AssignPlayerToScript::OnAssignPlayerSignal(const std::any& data) {
  const auto& screens = Manager::UIManager::Instance()->uiByNameDictionary();
  const auto found = screens.find(ConstUiName::UICharacterControlScreen);
  uICharacterControlScreen = found == screens.end() ? engine::Ref<UI::Screen::InFight::UICharacterControlScreen>()
                                                    : found->second.As<UI::Screen::InFight::UICharacterControlScreen>();
  // Reported here rather than thrown into the spawner that sent the signal.
  if (!uICharacterControlScreen) {
    engine::Log::Error("\"UICharacterControlScreen\" is not the fight's control screen");
    return;
  }
  auto& controls = *uICharacterControlScreen;
  controls.owner().SetActive(true);
  if (cameraController) {
    cameraController->touchpad = controls.touchpad;
    cameraController->axisInputPinchGesture = controls.axisInputPinchGesture;
  }
  // The flag is read once per assignment; a later change to it does not reach the crosshair from
  // here.
  controls.bazookaCrossHairObj->SetActive(Data::CacheInGame::Instance().PlayerUseBazooka);

  const auto player = SignalledPlayer(data);
  // Without a player the screen stays shown with the camera wired, while the input and the attack
  // listener keep what the last assignment gave them.
  if (!player) return;
  const auto input = player->owner().GetComponent<engine::PlayerInput>();
  controls.uiCanvasControllerInput->set_playerInput(input);
  controls.mobileDisableAutoSwitchControls->set_playerInput(input);
  controls.mobileDisableAutoSwitchControls->set_enabled(true);
  auto& attack = controls.uiVirtualButton->onClick();
  // Assignments share one button, so the earlier listener goes first; otherwise a second
  // assignment would make one press attack twice.
  attack.RemoveAllListeners();
  // The button outlives the fight scene and this component with it.
  attack.AddListener([self = std::weak_ptr<engine::Object>(shared_from_this()), this] {
    // Locked at each press, so a press does nothing once the component is gone or marked
    // destroyed.
    if (auto alive = self.lock(); alive && !alive->IsDestroyed()) AttackEvent();
  });
}

void AssignPlayerToScript::OnHideJoystickControlSignal(const std::any& /*data*/) { HideControls(); }

void AssignPlayerToScript::HideControls() {
  if (uICharacterControlScreen) uICharacterControlScreen->owner().SetActive(false);
}

void AssignPlayerToScript::AttackEvent() {
  // The attacker is whichever player is the current instance at the moment of the press, not the
  // one the signal carried.
  if (auto player = Player::Instance()) player->useWeaponController->Attack();
}

void AssignPlayerToScript::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(cameraController);
  map.Remap(uICharacterControlScreen);
}

}  // namespace UI

/*
 * Ties a press to one pointer id and keeps the player's attack flag in step with it through press,
 * release, disabling and a change of player.
 */
#include "engine/ui/virtual_button.h"

#include "engine/ui/player_input.h"

namespace engine {

VirtualButton::VirtualButton(const VirtualButton& other) : Button(other), playerInput_(other.playerInput_) {}

void VirtualButton::set_playerInput(Ref<PlayerInput> input) {
  // A held press moves over: the old player stops attacking before the new one starts.
  if (playerInput_ && isPressed()) playerInput_->set_attack(false);
  playerInput_ = std::move(input);
  if (playerInput_ && isPressed()) playerInput_->set_attack(true);
}

void VirtualButton::OnPointerDown(const PointerEvent& event) {
  if (isPressed() || !IsInteractable()) return;
  pointerId_ = event.pointerId;
  if (playerInput_) playerInput_->set_attack(true);
  // Comes last, so click listeners already see the button pressed and the attack set.
  Click();
}

void VirtualButton::OnPointerUp(const PointerEvent& event) {
  if (pointerId_ == event.pointerId) Release();
}

void VirtualButton::OnDisable() { Release(); }

void VirtualButton::Release() {
  // Without a press the attack flag is left alone, as something else may have set it.
  if (!isPressed()) return;
  pointerId_.reset();
  if (playerInput_) playerInput_->set_attack(false);
}

void VirtualButton::RemapReferences(const ReferenceMap& map) {
  Button::RemapReferences(map);
  map.Remap(playerInput_);
}

}  // namespace engine

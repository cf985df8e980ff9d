/*
 * Passes one flag to the whole list of controls, skipping empty references.
 */
#include "engine/ui/on_screen_controls.h"

#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/ui/player_input.h"

namespace engine {

void OnScreenControls::OnEnable() { ShowControls(true); }

void OnScreenControls::OnDisable() {
  ShowControls(false);
  // Cleared after the hiding, so input written while a control is deactivated does not survive.
  if (playerInput_) playerInput_->Clear();
}

void OnScreenControls::ShowControls(bool shown) {
  for (const auto& control : controls_) {
    if (control) control->SetActive(shown);
  }
}

void OnScreenControls::RemapReferences(const ReferenceMap& map) {
  map.Remap(playerInput_);
  map.Remap(controls_);
}

}  // namespace engine

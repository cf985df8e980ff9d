#pragma once

#include "engine/core/engine.h"
#include "game/ui/lobby/animal_mix/fighter_status_ui.h"

namespace UI::Screen::AnimalMix {

// The lobby's stat panel built in code.
struct FighterStatusTemplates {
  // "FighterStatusUI" under `parent`: a health, an attack and a speed row, each an icon, a filled
  // bar and its number. Register it with the screen registry; the collection screens and the
  // upgrades refresh it.
  static engine::Ref<FighterStatusUI> BuildPanel(const engine::Ref<engine::Transform>& parent);
};

}  // namespace UI::Screen::AnimalMix

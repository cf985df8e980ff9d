#pragma once

#include "engine/core/engine.h"
#include "game/ui/fight/in_fight_screen.h"

namespace UI::Screen::InFight {

// The fight HUD "InFightScreen", built in code: the clock at the top, the kill counter, the level
// bar with its level text, and the ranking board of BoardRows rows. `fighterStatusUI` is the
// lobby's stat panel it hides (may be none). Built hidden; register it with the screen registry.
struct InFightScreenTemplate {
  static constexpr int BoardRows = 5;

  static engine::Ref<InFightScreen> Build(const engine::Ref<engine::Transform>& parent,
                                          const engine::Ref<UI::Screen::AnimalMix::FighterStatusUI>& fighterStatusUI = {});
};

}  // namespace UI::Screen::InFight

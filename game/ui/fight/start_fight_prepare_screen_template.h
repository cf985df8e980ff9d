#pragma once

#include "engine/core/engine.h"
#include "game/ui/fight/start_fight_prepare_screen.h"

namespace UI::Screen::TextDisplay {

// The fight's text layer "StartFightPrepareScreen", built in code: the centre text (hidden), the
// damage and heal pools of FloatingTexts objects each, and the kill-streak banners. Built hidden;
// register it with the screen registry.
struct StartFightPrepareScreenTemplate {
  static constexpr int FloatingTexts = 8;

  static engine::Ref<StartFightPrepareScreen> Build(const engine::Ref<engine::Transform>& parent);
};

}  // namespace UI::Screen::TextDisplay

#pragma once

#include "engine/core/engine.h"
#include "game/ui/fight/revive/revive_screen.h"

namespace UI::Screen::Revive {

// The revive offer "ReviveScreen", built in code: the watch-an-ad and refuse buttons and the
// number text. No outro. Built hidden; register it with the screen registry.
struct ReviveScreenTemplate {
  static engine::Ref<ReviveScreen> Build(const engine::Ref<engine::Transform>& parent);
};

}  // namespace UI::Screen::Revive

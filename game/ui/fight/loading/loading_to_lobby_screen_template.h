#pragma once

#include "engine/core/engine.h"
#include "game/ui/fight/loading/loading_to_lobby_screen.h"

namespace UI::Screen::Loading {

// The way back "LoadingToLobbyScreen", built in code: a full-screen cover with the progress bar.
// `fighterStatusUI` is the lobby's stat panel it shows again (may be none). No outro. Built
// hidden; register it with the screen registry.
struct LoadingToLobbyScreenTemplate {
  static engine::Ref<LoadingToLobbyScreen> Build(
      const engine::Ref<engine::Transform>& parent,
      const engine::Ref<UI::Screen::AnimalMix::FighterStatusUI>& fighterStatusUI = {});
};

}  // namespace UI::Screen::Loading

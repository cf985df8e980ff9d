#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "game/ui/fight/in_fight_screen.h"
#include "game/ui/fight/loading/loading_to_lobby_screen.h"
#include "game/ui/fight/revive/revive_screen.h"
#include "game/ui/fight/searching_opponent/searching_opponent_screen.h"
#include "game/ui/fight/start_fight_prepare_screen.h"
#include "game/ui/fight/ui_character_control_screen.h"
#include "game/ui/fight/victory/victory_screen.h"

namespace UI::Screen {

// Every screen of the fight flow, each built hidden by its own template under one parent, for the
// kept-alive screen root to register.
struct FightScreens {
  engine::Ref<SearchingOpponent::SearchingOpponentScreen> searchingOpponent;
  engine::Ref<InFight::InFightScreen> inFight;
  engine::Ref<TextDisplay::StartFightPrepareScreen> startFightPrepare;
  engine::Ref<InFight::UICharacterControlScreen> characterControl;
  engine::Ref<Revive::ReviveScreen> revive;
  engine::Ref<Loading::LoadingToLobbyScreen> loadingToLobby;
  engine::Ref<Victory::VictoryScreen> victory;

  // `fighterStatusUI`, the lobby's stat panel, is hidden during a fight (may be none).
  static FightScreens Build(const engine::Ref<engine::Transform>& parent,
                            const engine::Ref<AnimalMix::FighterStatusUI>& fighterStatusUI = {});
  // In registration order.
  std::vector<engine::Ref<UI::UIBase>> List() const;
};

}  // namespace UI::Screen

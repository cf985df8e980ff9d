#pragma once

#include "engine/core/engine.h"
#include "game/ui/fight/searching_opponent/searching_opponent_screen.h"
#include "game/ui/fight/searching_opponent/start_battle_button.h"

namespace UI::Screen::SearchingOpponent {

struct SearchingOpponentTemplates {
  static constexpr int OpponentSlots = 8;

  // The search screen "SearchingOpponentScreen": the player's name, OpponentSlots name slots each
  // with its connecting placeholder, and the map picture with the seven pictures of
  // "Atlas/ArenaMapAtlas". Built hidden; register it with the screen registry.
  static engine::Ref<SearchingOpponentScreen> BuildScreen(const engine::Ref<engine::Transform>& parent);
  // The home screen's battle button under `parent`; `moneyLayer` is the home screen's money bar.
  static engine::Ref<StartBattleButton> BuildButton(const engine::Ref<engine::Transform>& parent,
                                                    const engine::Ref<engine::GameObject>& moneyLayer);
};

}  // namespace UI::Screen::SearchingOpponent

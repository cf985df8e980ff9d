#pragma once

#include "engine/core/engine.h"
#include "game/ui/fight/victory/victory_screen.h"

namespace UI::Screen::Victory {

// The victory screen "VictoryScreen", built in code: the place text and icon (the three rank
// icons of "Atlas/VictoryRankIconAtlas"), the trophy, coin and diamond slots, the fight's kills,
// a row of three stars, and the decline and double-reward buttons. `board` is the fight's ranking
// board (none: the in-fight screen's, looked up when needed), and the kill-count unlock widget
// under it, which needs "UnlockItemScreen" registered too. Built hidden; register it with the
// registry.
struct VictoryScreenTemplate {
  static constexpr const char* UnlockWidgetPlace = "UnlockRewardByKill";

  static engine::Ref<VictoryScreen> Build(
      const engine::Ref<engine::Transform>& parent,
      const engine::Ref<UI::Screen::InFight::BoardRanking::BoardRankingContainer>& board = {});
};

}  // namespace UI::Screen::Victory

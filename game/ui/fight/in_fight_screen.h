#pragma once

#include "game/core/ui_base.h"
#include "game/ui/fight/board_ranking_container.h"
#include "game/ui/fight/in_game_level_bar.h"
#include "game/ui/fight/kill_count_txt.h"

namespace UI::Screen::InFight {

// The fight HUD. This holds the parts the fighters feed: the kill counter, the level bar and the
// ranking board; the clock and the control wiring come with the fight HUD.
class InFightScreen : public UI::UIBase {
 public:
  engine::Ref<KillCountTxt> killCountTxt;
  engine::Ref<InGameLevelBar> inGameLevelBar;
  engine::Ref<BoardRanking::BoardRankingContainer> boardRankingContainer;

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Screen::InFight

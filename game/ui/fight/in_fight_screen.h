#pragma once

#include "game/core/ui_base.h"
#include "game/ui/fight/board_ranking_container.h"
#include "game/ui/fight/count_down_txt.h"
#include "game/ui/fight/in_game_level_bar.h"
#include "game/ui/fight/kill_count_txt.h"

namespace UI::Screen::AnimalMix {
class FighterStatusUI;
}

namespace UI::Screen::InFight {

// The fight HUD: the clock, the player's kill counter and level bar, and the live ranking board.
// The lobby's stat panel is hidden while it shows; hiding it hides the on-screen controls.
class InFightScreen : public UI::UIBase {
 public:
  engine::Ref<CountDownTxt> countDownTxt;
  engine::Ref<KillCountTxt> killCountTxt;
  engine::Ref<InGameLevelBar> inGameLevelBar;
  engine::Ref<BoardRanking::BoardRankingContainer> boardRankingContainer;
  // May be none.
  engine::Ref<UI::Screen::AnimalMix::FighterStatusUI> fighterStatusUI;

 protected:
  void EnableFunc() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  // The clock registered for "StartFightSignal", removed by the same pointer.
  CountDownTxt* registeredClock_ = nullptr;
};

}  // namespace UI::Screen::InFight

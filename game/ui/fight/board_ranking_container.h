#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "game/ui/fight/board_ranking_child.h"

namespace UI::Screen::InFight::BoardRanking {

// The live ranking board: fighters by the experience of the current fight. An update writes at
// most two rows and never re-sorts, so a name can stand twice and a pushed-out row is lost.
class BoardRankingContainer : public engine::Component {
 public:
  // Top row first.
  std::vector<engine::Ref<BoardRankingChild>> boardRankingChildren;

  // The first row from the top holding at most `point` takes the fighter; the row just below
  // takes that row's previous occupant unless it was the same fighter.
  void UpdateBoardRanking(const std::string& pName, int point);
  // 1-based place of the first row holding the profile's player name; -1 when none does.
  int GetPlayerRankIfHave() const;

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(boardRankingChildren); }
};

}  // namespace UI::Screen::InFight::BoardRanking

/*
 * Places a fighter's new score in a single pass from the top and finds the local player's place by
 * name.
 */
#include "game/ui/fight/board_ranking_container.h"

#include "game/data/user_local_data.h"

namespace UI::Screen::InFight::BoardRanking {

void BoardRankingContainer::UpdateBoardRanking(const std::string& pName, int point) {
  const std::size_t count = boardRankingChildren.size();
  for (std::size_t k = 0; k < count; ++k) {
    BoardRankingChild& row = *boardRankingChildren[k];
    // An equal score takes the row: with 50, 30 and 10 on the board, a fighter at 30 replaces the
    // second row and its occupant moves to the third.
    if (row.currentPoint > point) continue;
    // Copied before the update, because GetCurrentPName returns a reference and the row's text is
    // about to be overwritten.
    const std::string previousName = row.GetCurrentPName();
    const int previousPoint = row.currentPoint;
    row.UpdateRankData(pName, point);
    if (k + 1 < count && previousName != pName) boardRankingChildren[k + 1]->UpdateRankData(previousName, previousPoint);
    return;
  }
}

int BoardRankingContainer::GetPlayerRankIfHave() const {
  const std::string& playerName = Data::UserLocalData::Instance().PlayerName;
  for (std::size_t i = 0; i < boardRankingChildren.size(); ++i) {
    if (boardRankingChildren[i]->GetCurrentPName() == playerName) return static_cast<int>(i) + 1;
  }
  return -1;
}

}  // namespace UI::Screen::InFight::BoardRanking

/*
 * Keeps a board row's two texts and its numeric score in step, and empties the row when the
 * prepare-fight signal arrives. The subscription lasts from Start to OnDestroy, so hiding the row
 * in between does not end it.
 */
#include "game/ui/fight/board_ranking_child.h"

#include "game/core/observer.h"
#include "game/data/common_data.h"

namespace UI::Screen::InFight::BoardRanking {
namespace {

using Utils::Pattern::Observer;
using Signals = CommonData::ConstSignalName;

}  // namespace

void BoardRankingChild::Start() {
  Observer::Instance().AddObserver(Signals::PrepareFightSignal, {this, &BoardRankingChild::ResetBoardRankingChild});
}

void BoardRankingChild::OnDestroy() {
  Observer::Instance().RemoveObserver(Signals::PrepareFightSignal,
                                      {this, &BoardRankingChild::ResetBoardRankingChild});
}

void BoardRankingChild::ResetBoardRankingChild(const std::any& /*data*/) {
  nameTxt->set_text("");
  pointTxt->set_text("");
  // The board compares scores against this number and not the text, so 0 lets any fighter with a
  // non-negative score take the row.
  currentPoint = 0;
}

void BoardRankingChild::UpdateRankData(const std::string& pName, int point) {
  nameTxt->set_text(pName);
  pointTxt->set_text(std::to_string(point));
  currentPoint = point;
}

void BoardRankingChild::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(nameTxt);
  map.Remap(pointTxt);
}

}  // namespace UI::Screen::InFight::BoardRanking

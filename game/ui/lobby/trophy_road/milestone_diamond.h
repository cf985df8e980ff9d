#pragma once

#include "engine/ui/text.h"
#include "game/ui/lobby/trophy_road/milestone.h"

namespace UI::Screen::TrophyRoad {

// A milestone that rewards diamonds: the row's amount shown on the road, paid by the claim and
// shown on the unlock item screen.
class MilestoneDiamond : public Milestone {
 public:
  engine::Ref<engine::Text> textReward;
  int diamond = 0;

  void SetUpReWard(const PlayerRankingClass& playerRankingClass, TrophyRoadScreen& trophyRoadScreen) override;
  void UnlockItemComplete() override;
  void SetUpRewardUnlock() override;

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Screen::TrophyRoad

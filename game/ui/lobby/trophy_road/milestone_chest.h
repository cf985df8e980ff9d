#pragma once

#include <array>
#include <memory>

#include "engine/resources/sprite.h"
#include "game/ui/lobby/chest/chest_param.h"
#include "game/ui/lobby/trophy_road/milestone.h"

namespace UI::Screen::TrophyRoad {

// A milestone that rewards a chest of the row's size ("Small", "Big" or "Giant"); it also closes
// the road and stands for a row of no known reward. The claim itself grants nothing: the chest
// is drawn and granted as the unlock item screen opens it.
class MilestoneChest : public Milestone {
 public:
  // The opened-chest pictures by size: 0 "Small", 1 "Big", 2 "Giant".
  std::array<engine::SpritePtr, 3> spriteUnlockReward;
  std::shared_ptr<const UI::Chest::ChestParam> chestParam;

  void SetUpReWard(const PlayerRankingClass& playerRankingClass, TrophyRoadScreen& trophyRoadScreen) override;
  void UnlockItemComplete() override;
  void SetUpRewardUnlock() override;
};

}  // namespace UI::Screen::TrophyRoad

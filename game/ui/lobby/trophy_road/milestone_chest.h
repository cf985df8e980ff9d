#pragma once

#include "game/ui/lobby/trophy_road/milestone.h"

namespace UI::Screen::TrophyRoad {

// A milestone that rewards a chest; it also closes the road and stands for a row of no known
// reward. Showing and granting the reward come with the reward kinds.
class MilestoneChest : public Milestone {
 public:
  void SetUpRewardUnlock() override {}
};

}  // namespace UI::Screen::TrophyRoad

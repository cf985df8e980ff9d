#pragma once

#include "game/ui/lobby/trophy_road/milestone.h"

namespace UI::Screen::TrophyRoad {

// A milestone that rewards diamonds. Showing and granting the reward come with the reward kinds.
class MilestoneDiamond : public Milestone {
 public:
  void SetUpRewardUnlock() override {}
};

}  // namespace UI::Screen::TrophyRoad

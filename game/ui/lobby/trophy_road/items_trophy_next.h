#pragma once

#include "engine/core/ref.h"

namespace UI::Screen::TrophyRoad {

class Milestone;
class TrophyRoadScreen;

// The milestone in progress and its road, kept in the profile for the run so that the home
// button can refresh the road's progress; never saved.
struct ItemsTrophyNext {
  engine::Ref<UI::Screen::TrophyRoad::Milestone> MilestoneNext;
  engine::Ref<UI::Screen::TrophyRoad::TrophyRoadScreen> TrophyRoadScreen;
};

}  // namespace UI::Screen::TrophyRoad

#pragma once

#include <optional>

#include "game/ui/lobby/trophy_road/milestone.h"

namespace UI::Screen::AnimalMix {
class FighterStatusUI;
}

namespace UI::Screen::TrophyRoad {

// A milestone that rewards the body part whose IconName the row names: claimed, it is owned and
// worn at once, and the stat panel shows the new status before the unlock item screen opens.
class MilestoneBodyPart : public Milestone {
 public:
  using AnimalMixClass = Blueprint::BlueprintData::AnimalMixClass;

  std::optional<AnimalMixClass> animalMixClassUnlock;  // found at the claim
  engine::Ref<AnimalMix::FighterStatusUI> fighterStatusUI;

  void SetUpReWard(const PlayerRankingClass& playerRankingClass, TrophyRoadScreen& trophyRoadScreen) override;
  void UnlockItemComplete() override;
  void SetUpRewardUnlock() override;

  // The first body-part row with the row's IconName; none when the table has no such part.
  void AnimalMixClassUnlock();
  engine::Ref<AnimalMix::FighterStatusUI> GetFighterStatusUI();

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Screen::TrophyRoad

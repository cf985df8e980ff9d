#pragma once

#include <optional>

#include "game/ui/lobby/trophy_road/milestone.h"

namespace UI::Screen::AnimalMix {
class FighterStatusUI;
}

namespace UI::Screen::TrophyRoad {

// A milestone that rewards the next sword unlocked by trophy points, taken from the road when it
// is set up (the row's rarity only chooses the badge on the unlock item screen): claimed, it is
// owned, becomes the current sword and the fighter's weapon.
class MilestoneSword : public Milestone {
 public:
  using SwordCollectionClass = Blueprint::BlueprintData::SwordCollectionClass;

  int weaponId = 0;  // -1 when the road had no trophy sword left
  std::optional<SwordCollectionClass> swordCollectionClassUnlock;  // found at the claim
  engine::Ref<AnimalMix::FighterStatusUI> fighterStatusUI;

  void SetUpReWard(const PlayerRankingClass& playerRankingClass, TrophyRoadScreen& trophyRoadScreen) override;
  void UnlockItemComplete() override;
  void SetUpRewardUnlock() override;

  // The sword row of weaponId; none when the table has no such sword.
  void SwordClassUnlock();
  engine::Ref<AnimalMix::FighterStatusUI> GetFighterStatusUI();

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Screen::TrophyRoad

/*
 * Shows the row's diamond amount on the road, converts it once at set-up and uses the same number
 * for the payment and the unlock item screen.
 */
#include "game/ui/lobby/trophy_road/milestone_diamond.h"

#include "game/ui/lobby/chest/unlock_reward_handler.h"
#include "game/ui/lobby/trophy_road/milestone_kind_support.h"
#include "game/ui/lobby/unlock_reward/unlock_item_screen.h"

namespace UI::Screen::TrophyRoad {

void MilestoneDiamond::SetUpReWard(const PlayerRankingClass& playerRankingClass, TrophyRoadScreen& trophyRoadScreen) {
  Milestone::SetUpReWard(playerRankingClass, trophyRoadScreen);
  textReward->set_text(RewardValueType);
  diamond = RewardAmount(RewardValueType);
}

void MilestoneDiamond::UnlockItemComplete() {
  Milestone::UnlockItemComplete();
  UI::Chest::UnlockRewardHandler::UnlockDiamondReward(diamond);
}

// The first argument is what tells the two currencies apart here: false for diamonds, true in
// MilestoneCoin.
void MilestoneDiamond::SetUpRewardUnlock() { GetUnlockItemScreen()->UnlockCoin(false, diamond); }

void MilestoneDiamond::RemapReferences(const engine::ReferenceMap& map) {
  Milestone::RemapReferences(map);
  map.Remap(textReward);
}

}  // namespace UI::Screen::TrophyRoad

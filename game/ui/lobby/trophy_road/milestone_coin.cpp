/*
 * Turns the row's text into a coin amount at set-up, pays that amount at the claim and shows it on
 * the unlock item screen.
 */
#include "game/ui/lobby/trophy_road/milestone_coin.h"

#include "game/ui/lobby/chest/unlock_reward_handler.h"
#include "game/ui/lobby/trophy_road/milestone_kind_support.h"
#include "game/ui/lobby/unlock_reward/unlock_item_screen.h"

namespace UI::Screen::TrophyRoad {

void MilestoneCoin::SetUpReWard(const PlayerRankingClass& playerRankingClass, TrophyRoadScreen& trophyRoadScreen) {
  Milestone::SetUpReWard(playerRankingClass, trophyRoadScreen);
  textReward->set_text(RewardValueType);
  // Kept as a number because the claim and the unlock screen both use it; a row value of "500"
  // gives 500.
  coin = RewardAmount(RewardValueType);
}

void MilestoneCoin::UnlockItemComplete() {
  Milestone::UnlockItemComplete();
  UI::Chest::UnlockRewardHandler::UnlockCoinReward(coin);
}

void MilestoneCoin::SetUpRewardUnlock() { GetUnlockItemScreen()->UnlockCoin(true, coin); }

void MilestoneCoin::RemapReferences(const engine::ReferenceMap& map) {
  Milestone::RemapReferences(map);
  map.Remap(textReward);
}

}  // namespace UI::Screen::TrophyRoad

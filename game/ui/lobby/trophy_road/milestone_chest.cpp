/*
 * Swaps a chest milestone's picture from closed to opened by the size in its row's value, and
 * hands the chest odds and that value to the unlock item screen.
 */
#include "game/ui/lobby/trophy_road/milestone_chest.h"

#include "game/ui/lobby/trophy_road/milestone_kind_support.h"
#include "game/ui/lobby/trophy_road/trophy_road_screen.h"
#include "game/ui/lobby/unlock_reward/unlock_item_screen.h"

namespace UI::Screen::TrophyRoad {

void MilestoneChest::SetUpReWard(const PlayerRankingClass& playerRankingClass, TrophyRoadScreen& trophyRoadScreen) {
  Milestone::SetUpReWard(playerRankingClass, trophyRoadScreen);
  // A value of no known size keeps the template's picture.
  if (const auto size = UI::Chest::ChestSizeIndex(RewardValueType)) {
    // Same order as spriteUnlockReward, since ChestSizeIndex indexes both: for "Big" it gives 1,
    // so the road shows imageChessBig and, after the claim, spriteUnlockReward[1].
    const engine::SpritePtr closed[] = {trophyRoadScreen.imageChessSmall, trophyRoadScreen.imageChessBig,
                                        trophyRoadScreen.imageChessGiant};
    imageReward->set_sprite(closed[*size]);
  }
  imageReward->SetNativeSize();
}

void MilestoneChest::UnlockItemComplete() {
  Milestone::UnlockItemComplete();
  if (const auto size = UI::Chest::ChestSizeIndex(RewardValueType)) imageReward->set_sprite(spriteUnlockReward[*size]);
  imageReward->SetNativeSize();
}

void MilestoneChest::SetUpRewardUnlock() { GetUnlockItemScreen()->UnlockChest(chestParam, RewardValueType); }

}  // namespace UI::Screen::TrophyRoad

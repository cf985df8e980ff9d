/*
 * Fills in the label that tells the player how a locked sword is won, from the sword's own row or
 * from the ranking table.
 */
#include "game/ui/lobby/sword_collection/item_button/sword_item_condition_buttons.h"

#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/ui/lobby/collection/unlock_rules.h"

namespace UI::Screen::SwordCollection::Item::ItemButton {

void SwordItemUnlockByKillButton::OnVisualUpdate(const Blueprint::BlueprintData::SwordCollectionClass& itemSwordClass) {
  conditionTxt->set_text(AnimalMix::Item::UnlockRules::KillLabel(itemSwordClass.UnlockAmount));
}

void SwordItemUnlockByTrophyPointButton::OnVisualUpdate(
    const Blueprint::BlueprintData::SwordCollectionClass& itemSwordClass) {
  // Table order decides: for an UnlockAmount of 300, a matching row at 200 is passed over and the
  // next at 400 gives the label.
  for (const auto& step : Data::CacheInGame::Instance().PlayerRankingArray.data) {
    if (step.RewardType == CommonData::ConstRewardUiTrophyRoad::Sword && step.RewardValue == itemSwordClass.Category &&
        step.TrophyPoint >= itemSwordClass.UnlockAmount) {
      conditionTxt->set_text("rank " + step.Rank);
      return;
    }
  }
}

}  // namespace UI::Screen::SwordCollection::Item::ItemButton

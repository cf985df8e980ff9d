/*
 * Fills the condition labels of cards whose click does nothing: one from the row's kill amount,
 * the other by searching the cached ranking rows for the part's icon name.
 */
#include "game/ui/lobby/animal_mix/item_button/body_part_item_condition_buttons.h"

#include "game/data/cache_in_game.h"
#include "game/ui/lobby/collection/unlock_rules.h"

namespace UI::Screen::AnimalMix::Item::ItemButton {

void BodyPartItemUnlockByKillButton::OnVisualUpdate(const Blueprint::BlueprintData::AnimalMixClass& itemAnimalMixClass) {
  conditionTxt->set_text(UnlockRules::KillLabel(itemAnimalMixClass.UnlockAmount));
}

void BodyPartItemUnlockByTrophyPointButton::OnVisualUpdate(
    const Blueprint::BlueprintData::AnimalMixClass& itemAnimalMixClass) {
  for (const auto& step : Data::CacheInGame::Instance().PlayerRankingArray.data) {
    // The first match ends the search, so a part listed at two ranks shows the earlier row's rank.
    if (step.RewardValue == itemAnimalMixClass.IconName) {
      conditionTxt->set_text("rank " + step.Rank);
      return;
    }
  }
}

}  // namespace UI::Screen::AnimalMix::Item::ItemButton

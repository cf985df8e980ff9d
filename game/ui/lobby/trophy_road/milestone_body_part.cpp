/*
 * Shows a body part's icon on the road and grants that part at the claim. Each override runs the
 * base step first: the base records RewardValueType, the name by which both the icon and the table
 * row are then found. The claim looks the row up, passes it to the reward handler and last
 * refreshes the stat panel.
 */
#include "game/ui/lobby/trophy_road/milestone_body_part.h"

#include "game/data/cache_in_game.h"
#include "game/ui/lobby/animal_mix/fighter_status_ui.h"
#include "game/ui/lobby/atlas_sprite.h"
#include "game/ui/lobby/chest/unlock_reward_handler.h"
#include "game/ui/lobby/trophy_road/milestone_kind_support.h"
#include "game/ui/lobby/unlock_reward/unlock_item_screen.h"

namespace UI::Screen::TrophyRoad {

void MilestoneBodyPart::SetUpReWard(const PlayerRankingClass& playerRankingClass,
                                    TrophyRoadScreen& trophyRoadScreen) {
  Milestone::SetUpReWard(playerRankingClass, trophyRoadScreen);
  imageReward->set_sprite(BodyPartIcon(RewardValueType));
  imageReward->SetNativeSize();
}

void MilestoneBodyPart::UnlockItemComplete() {
  Milestone::UnlockItemComplete();
  AnimalMixClassUnlock();
  // Without a matching row the claim stops here, with no grant and no panel refresh.
  if (!animalMixClassUnlock) return;
  UI::Chest::UnlockRewardHandler::UnlockBodyPartReward(*animalMixClassUnlock);
  ShowPlayerStatus(GetFighterStatusUI());
}

void MilestoneBodyPart::SetUpRewardUnlock() { GetUnlockItemScreen()->UnlockBodyPart(imageReward->sprite()); }

void MilestoneBodyPart::AnimalMixClassUnlock() {
  // Cleared first, so a search that finds nothing leaves it empty.
  animalMixClassUnlock.reset();
  for (const auto& part : Data::CacheInGame::Instance().AnimalMixArr.data) {
    if (part.IconName == RewardValueType) {
      animalMixClassUnlock = part;
      return;
    }
  }
}

engine::Ref<AnimalMix::FighterStatusUI> MilestoneBodyPart::GetFighterStatusUI() {
  return FindFighterStatusUI(fighterStatusUI);
}

void MilestoneBodyPart::RemapReferences(const engine::ReferenceMap& map) {
  Milestone::RemapReferences(map);
  map.Remap(fighterStatusUI);
}

}  // namespace UI::Screen::TrophyRoad

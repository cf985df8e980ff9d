/*
 * Reserves a weapon id from the road at set-up and grants that sword at the claim. The id, not the
 * row's value, picks the icon and the sword row, so the sword a milestone offers depends on the
 * order in which milestones are set up. The claim finds the row by id, passes it to the reward
 * handler and then refreshes the stat panel.
 */
#include "game/ui/lobby/trophy_road/milestone_sword.h"

#include <string>

#include "engine/core/log.h"
#include "game/data/cache_in_game.h"
#include "game/ui/lobby/animal_mix/fighter_status_ui.h"
#include "game/ui/lobby/atlas_sprite.h"
#include "game/ui/lobby/chest/unlock_reward_handler.h"
#include "game/ui/lobby/trophy_road/milestone_kind_support.h"
#include "game/ui/lobby/trophy_road/trophy_road_screen.h"
#include "game/ui/lobby/unlock_reward/unlock_item_screen.h"

namespace UI::Screen::TrophyRoad {

void MilestoneSword::SetUpReWard(const PlayerRankingClass& playerRankingClass, TrophyRoadScreen& trophyRoadScreen) {
  Milestone::SetUpReWard(playerRankingClass, trophyRoadScreen);
  // Each call takes an id off the road's list: with ids 4 and 7, the first sword milestone gets 4,
  // the second 7 and a third -1.
  weaponId = trophyRoadScreen.GetIdSwordTrophy();
  if (weaponId < 0) {
    // The ranking table names more sword rewards than the sword table has trophy swords.
    engine::Log::Warning("No trophy sword left for the sword milestone at " +
                         std::to_string(playerRankingClass.TrophyPoint) + " trophy points");
    imageReward->set_sprite(nullptr);
    return;
  }
  imageReward->set_sprite(SwordIcon(weaponId));
  imageReward->SetNativeSize();
}

void MilestoneSword::UnlockItemComplete() {
  Milestone::UnlockItemComplete();
  SwordClassUnlock();
  if (!swordCollectionClassUnlock) return;
  UI::Chest::UnlockRewardHandler::UnlockSwordReward(*swordCollectionClassUnlock, weaponId);
  ShowPlayerStatus(GetFighterStatusUI());
}

void MilestoneSword::SetUpRewardUnlock() {
  GetUnlockItemScreen()->UnLockSword(imageReward->sprite(), RewardValueType);
}

void MilestoneSword::SwordClassUnlock() {
  swordCollectionClassUnlock.reset();
  // -1 means no sword was reserved, so the result stays empty and the claim grants nothing.
  if (weaponId < 0) return;
  for (const auto& sword : Data::CacheInGame::Instance().SwordCollectionArr.data) {
    if (sword.WeaponID == weaponId) {
      swordCollectionClassUnlock = sword;
      return;
    }
  }
}

engine::Ref<AnimalMix::FighterStatusUI> MilestoneSword::GetFighterStatusUI() {
  return FindFighterStatusUI(fighterStatusUI);
}

void MilestoneSword::RemapReferences(const engine::ReferenceMap& map) {
  Milestone::RemapReferences(map);
  map.Remap(fighterStatusUI);
}

}  // namespace UI::Screen::TrophyRoad

/*
 * Finds the screens and the player that the milestone kinds need at a claim, and converts their
 * reward amounts. The stat panel is remembered in the caller's own reference, so the registry is
 * searched only when that reference is empty, while the unlock item screen is fetched anew each
 * time.
 */
#include "game/ui/lobby/trophy_road/milestone_kind_support.h"

#include "game/core/string_helper.h"
#include "game/core/ui_manager.h"
#include "game/data/common_data.h"
#include "game/gameplay/character/player/player.h"
#include "game/ui/lobby/animal_mix/fighter_status_ui.h"
#include "game/ui/lobby/unlock_reward/unlock_item_screen.h"

namespace UI::Screen::TrophyRoad {

using CommonData::ConstUiName;

engine::Ref<UnlockRewardScreen::UnlockItemScreen> GetUnlockItemScreen() {
  return Manager::UIManager::Instance()->GetUI<UnlockRewardScreen::UnlockItemScreen>(ConstUiName::UnlockItemScreen);
}

engine::Ref<AnimalMix::FighterStatusUI> FindFighterStatusUI(engine::Ref<AnimalMix::FighterStatusUI>& held) {
  if (held) return held;
  const auto ui = Manager::UIManager::Instance();
  if (!ui) return nullptr;
  const auto& screens = ui->uiByNameDictionary();
  const auto found = screens.find(ConstUiName::FighterStatusUI);
  // Both the entry and its screen are checked, because owner() is called through the second.
  if (found == screens.end() || !found->second) return nullptr;
  held = found->second->owner().GetComponent<AnimalMix::FighterStatusUI>();
  return held;
}

void ShowPlayerStatus(const engine::Ref<AnimalMix::FighterStatusUI>& fighterStatusUI) {
  const auto player = Gameplay::Character::Player::Player::Instance();
  // The status is dereferenced for the call, so it too must exist.
  if (fighterStatusUI && player && player->characterStatus)
    fighterStatusUI->UpdatePlayerStatus(*player->characterStatus);
}

int RewardAmount(const std::string& rewardValue) {
  return ProjectUtils::StringHelper::ConvertStringToSignedNumber(rewardValue);
}

}  // namespace UI::Screen::TrophyRoad

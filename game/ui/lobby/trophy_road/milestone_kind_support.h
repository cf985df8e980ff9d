#pragma once

#include <string>

#include "engine/core/ref.h"

namespace UI::Screen::AnimalMix {
class FighterStatusUI;
}
namespace UI::Screen::UnlockRewardScreen {
class UnlockItemScreen;
}

namespace UI::Screen::TrophyRoad {

// What the milestone kinds share.

// The unlock item screen of the screen registry, looked up at each call.
engine::Ref<UnlockRewardScreen::UnlockItemScreen> GetUnlockItemScreen();

// The held stat panel while it exists; otherwise the one of the screen registered as
// "FighterStatusUI", which is then held. None when no such screen is registered.
engine::Ref<AnimalMix::FighterStatusUI> FindFighterStatusUI(engine::Ref<AnimalMix::FighterStatusUI>& held);

// The lobby fighter's status on the stat panel; nothing without the fighter or the panel.
void ShowPlayerStatus(const engine::Ref<AnimalMix::FighterStatusUI>& fighterStatusUI);

// A reward amount of the ranking table, a decimal whole number.
int RewardAmount(const std::string& rewardValue);

}  // namespace UI::Screen::TrophyRoad

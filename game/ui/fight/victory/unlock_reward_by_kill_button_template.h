#pragma once

#include "engine/core/engine.h"
#include "game/ui/fight/victory/unlock_reward_by_kill_button.h"

namespace UI::Screen::Victory {

// The kill-count unlock widget built in code, for its place under the victory screen (after the
// screen's own components, so it refreshes after the screen has added the fight's kills): the
// kind of item, its picture, the progress bar and text, the rewarded-ad button with the kills it
// stands for, and the tick of a granted item.
struct UnlockRewardByKillButtonTemplate {
  static engine::Ref<UnlockRewardByKillButton> Build(const engine::Ref<engine::Transform>& parent);
};

}  // namespace UI::Screen::Victory

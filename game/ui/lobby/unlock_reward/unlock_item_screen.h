#pragma once

#include "game/core/ui_base.h"

namespace UI::Screen::UnlockRewardScreen {

// The popup that reveals a reward just granted. The trophy road opens it after a claim; what it
// shows comes with the reward kinds.
class UnlockItemScreen : public UI::UIBase {};

}  // namespace UI::Screen::UnlockRewardScreen

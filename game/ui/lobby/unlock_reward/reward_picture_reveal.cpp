/*
 * Grows the reward picture to the unlock screen's shown scale when called by name. The name
 * registered in the constructor has to match the timeline's event string, and a missing picture
 * makes the call do nothing.
 */
#include "game/ui/lobby/unlock_reward/reward_picture_reveal.h"

#include <glm/vec3.hpp>

#include "engine/tween/transform_tweens.h"
#include "game/ui/lobby/unlock_reward/unlock_item_screen.h"

namespace UI::Screen::UnlockRewardScreen {

RewardPictureReveal::RewardPictureReveal() { RegisterMethod("ScaleUpReward", &RewardPictureReveal::ScaleUpReward); }

void RewardPictureReveal::ScaleUpReward() {
  if (!rewardPicture) return;
  engine::TweenLocalScale(rewardPicture, glm::vec3(UnlockItemScreen::RewardScale), ScaleUpSeconds);
}

}  // namespace UI::Screen::UnlockRewardScreen

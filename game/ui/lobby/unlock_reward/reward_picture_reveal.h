#pragma once

#include "engine/core/engine.h"

namespace UI::Screen::UnlockRewardScreen {

// The chest opening's reveal: on the timeline's "ScaleUpReward" event the reward picture grows
// from where it stands (0 after a chest is opened) to its shown scale.
class RewardPictureReveal : public engine::Component {
 public:
  static constexpr double ScaleUpSeconds = 0.4;

  engine::Ref<engine::Transform> rewardPicture;

  RewardPictureReveal();

  void ScaleUpReward();

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(rewardPicture); }
};

}  // namespace UI::Screen::UnlockRewardScreen

#pragma once

#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animator_controller.h"

namespace Gameplay::Player::MixAnimal {

// The lobby model's part-change animations: "<kind>_In" takes a part away, "<kind>_Out" brings
// the next one. Head, Arm, Leg and Body play on a state machine; wing and tail have clip players.
struct BodyPartChangeAnimations {
  // Each state and clip; the swap waits BodyPartController::ChangeSeconds between them.
  static constexpr float ChangeSeconds = 0.5f;

  // "Head_In", "Head_Out" ... "Body_In", "Body_Out" beside a resting "Idle".
  static engine::AnimatorControllerPtr LobbyChanger();
  static std::vector<engine::AnimationClip> WingClips();  // "Wing_In", "Wing_Out"
  static std::vector<engine::AnimationClip> TailClips();  // "Tail_In", "Tail_Out"
};

}  // namespace Gameplay::Player::MixAnimal

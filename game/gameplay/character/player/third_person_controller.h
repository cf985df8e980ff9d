#pragma once

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/player_input.h"

namespace Gameplay::Character::Player {

// The player's walking and turning, only while enabled: the move vector of the player's input,
// taken relative to the camera's yaw, moves the character controller at MoveSpeed (eased in and
// out), the fighter turns toward the motion, gravity pulls it down, and the animator gets the
// floats "Speed" (exactly 0 whenever there is no input, so a swing at rest uses the full body)
// and "MotionSpeed" (the stick's tilt while moving, 1 at rest).
class ThirdPersonController : public engine::Component {
 public:
  // Written by the player's status from its speed stat.
  float MoveSpeed = 4.0f;
  // Per second, for both the motion's and the animation's easing.
  float SpeedChangeRate = 10.0f;
  // Degrees per second.
  float TurnSpeed = 720.0f;
  float Gravity = -15.0f;
  float TerminalFallSpeed = -50.0f;
  // Downward speed kept while grounded, so the controller keeps touching the floor.
  static constexpr float GroundedFallSpeed = -2.0f;

  // Set on the template; found on this object at creation when left unset.
  engine::Ref<engine::PlayerInput> input;
  engine::Ref<engine::CharacterController> controller;
  engine::Ref<engine::Animator> animator;
  // Whose yaw the stick is taken in; none: the main camera's.
  engine::Ref<engine::Transform> cameraTransform;

  // Horizontal speed now, world units per second.
  float speed() const { return speed_; }
  float verticalVelocity() const { return verticalVelocity_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  float CameraYaw() const;
  void WriteAnimation(float targetSpeed, float inputMagnitude, float easing);

  float speed_ = 0.0f;
  float animationBlend_ = 0.0f;
  float targetYaw_ = 0.0f;
  float verticalVelocity_ = 0.0f;
};

}  // namespace Gameplay::Character::Player

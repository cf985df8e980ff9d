/*
 * Turns the stick's input into motion, facing and animation once per frame. Update eases the
 * speed, sets a heading from stick and camera, turns the body toward it, works out the fall speed
 * and makes a single Move call with both parts. The eased values carry over from frame to frame,
 * and OnDisable clears them.
 */
#include "game/gameplay/character/player/third_person_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/render/camera.h"

namespace Gameplay::Character::Player {

namespace {
// Below this an eased value has arrived.
constexpr float kSettle = 0.01f;

// A lerp by a fraction only creeps closer to its target, so the last 0.01 is snapped to make the
// value really arrive, above all at 0.
float EaseToward(float current, float target, float t) {
  const float next = engine::math::Lerp(current, target, t);
  return std::abs(next - target) < kSettle ? target : next;
}
}  // namespace

void ThirdPersonController::Awake() {
  if (!input) input = GetComponent<engine::PlayerInput>();
  if (!controller) controller = GetComponent<engine::CharacterController>();
  if (!animator) animator = GetComponent<engine::Animator>();
  targetYaw_ = transform().eulerAngles().y;
}

float ThirdPersonController::CameraYaw() const {
  if (cameraTransform) return cameraTransform->eulerAngles().y;
  if (auto camera = engine::Camera::main()) return camera->transform().eulerAngles().y;
  return 0.0f;
}

void ThirdPersonController::Update() {
  const float dt = engine::Time::deltaTime();
  const glm::vec2 move = input ? input->move() : glm::vec2(0.0f);
  const float inputMagnitude = std::min(glm::length(move), 1.0f);
  const float targetSpeed = inputMagnitude > 0.0f ? MoveSpeed : 0.0f;
  // Clamped so that a long frame cannot overshoot. At 0.02 s and a rate of 10 the fraction is 0.2,
  // so with half tilt and MoveSpeed 4 the speed goes from 0 to 0.4 on its way to 2.
  const float easing = engine::math::Clamp01(dt * SpeedChangeRate);

  speed_ = EaseToward(speed_, targetSpeed * inputMagnitude, easing);

  if (inputMagnitude > 0.0f) {
    // With x as the first argument, stick up (0, 1) gives 0 degrees and stick right (1, 0) gives
    // 90, both counted from the camera's yaw.
    targetYaw_ = std::atan2(move.x, move.y) * engine::math::kRad2Deg + CameraYaw();
    const float yaw = transform().eulerAngles().y;
    // DeltaAngle takes the short way round, across 360 too. At 720 degrees per second a 0.02 s
    // frame turns at most 14.4 degrees.
    const float turned = yaw + std::clamp(engine::math::DeltaAngle(yaw, targetYaw_), -TurnSpeed * dt, TurnSpeed * dt);
    transform().set_rotation(engine::math::Euler(0.0f, turned, 0.0f));
  }

  if (controller && controller->isGrounded() && verticalVelocity_ < 0.0f) {
    verticalVelocity_ = GroundedFallSpeed;
  } else {
    // Fall speeds are negative, so max is what keeps the fall from getting faster than
    // TerminalFallSpeed.
    verticalVelocity_ = std::max(verticalVelocity_ + Gravity * dt, TerminalFallSpeed);
  }

  // Motion follows the wanted heading, not the body, which may still be turning. The heading is
  // kept when the stick is released, so the fighter slows down along its last direction.
  const glm::vec3 direction = engine::math::Euler(0.0f, targetYaw_, 0.0f) * glm::vec3(0.0f, 0.0f, 1.0f);
  if (controller) controller->Move(direction * (speed_ * dt) + glm::vec3(0.0f, verticalVelocity_ * dt, 0.0f));

  WriteAnimation(targetSpeed, inputMagnitude, easing);
}

void ThirdPersonController::WriteAnimation(float targetSpeed, float inputMagnitude, float easing) {
  // Blends toward the full move speed, without the tilt, which reaches the animator separately as
  // "MotionSpeed".
  animationBlend_ = engine::math::Lerp(animationBlend_, targetSpeed, easing);
  if (animationBlend_ < kSettle) animationBlend_ = 0.0f;
  if (!animator) return;
  // The float drops to 0 at once while animationBlend_ goes on easing down, so a quick restart
  // picks up from what is left of it.
  animator->SetFloat("Speed", targetSpeed == 0.0f ? 0.0f : animationBlend_);
  animator->SetFloat("MotionSpeed", inputMagnitude > 0.0f ? inputMagnitude : 1.0f);
}

void ThirdPersonController::OnDisable() {
  // A fighter switched off stands still when it comes back.
  speed_ = 0.0f;
  animationBlend_ = 0.0f;
  verticalVelocity_ = 0.0f;
}

void ThirdPersonController::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(input);
  map.Remap(controller);
  map.Remap(animator);
  map.Remap(cameraTransform);
}

}  // namespace Gameplay::Character::Player

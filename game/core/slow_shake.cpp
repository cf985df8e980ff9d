/*
 * Swings an object between two rotations with two tween legs, each of which starts the other from
 * its completion callback, so the loop runs until the current tween is killed.
 */
#include "game/core/slow_shake.h"

#include "engine/tween/transform_tweens.h"

namespace Utils::UISpecial {

// currentShake is left out because its callbacks capture the original's this.
SlowShake::SlowShake(const SlowShake& other)
    : engine::Component(other),
      maxFirstShakeAngle(other.maxFirstShakeAngle),
      maxSecondShakeAngle(other.maxSecondShakeAngle),
      shakeSpeed(other.shakeSpeed) {}

void SlowShake::SetShakeRange(const glm::vec3& firstShakeAngle, const glm::vec3& secondShakeAngle) {
  // Must precede DoShake1, which overwrites the only handle to the running tween.
  StopAtZero();
  maxFirstShakeAngle = firstShakeAngle;
  maxSecondShakeAngle = secondShakeAngle;
  DoShake1();
}

void SlowShake::DoShake1() {
  currentShake = engine::TweenRotation(owner().transformRef(), maxFirstShakeAngle, shakeSpeed)
                     .OnComplete([this] { DoShake2(); });
}

void SlowShake::DoShake2() {
  currentShake = engine::TweenRotation(owner().transformRef(), maxSecondShakeAngle, shakeSpeed)
                     .OnComplete([this] { DoShake1(); });
}

void SlowShake::StopAtZero() {
  currentShake.Kill();
  transform().set_rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace Utils::UISpecial

#pragma once

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace Utils::UISpecial {

// An endless wobble while enabled: a rotation tween to the first angle over shakeSpeed seconds,
// then to the second, then to the first again, and so on. Disabling stops it where it is and
// puts the rotation straight back to zero.
class SlowShake : public engine::Component {
 public:
  // Euler angles in degrees.
  glm::vec3 maxFirstShakeAngle{0.0f};
  glm::vec3 maxSecondShakeAngle{0.0f};
  // Seconds per leg.
  float shakeSpeed = 2.0f;
  engine::Tween currentShake;

  SlowShake() = default;
  // Copies the settings; the copy's wobble starts when it is enabled.
  SlowShake(const SlowShake& other);

  // Restarts the wobble from zero between the two new angles.
  void SetShakeRange(const glm::vec3& firstShakeAngle, const glm::vec3& secondShakeAngle);
  void DoShake1();
  void DoShake2();

 protected:
  void OnEnable() override { DoShake1(); }
  void OnDisable() override { StopAtZero(); }

 private:
  void StopAtZero();
};

}  // namespace Utils::UISpecial

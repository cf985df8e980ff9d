/*
 * Eases a stored point toward the target, then faces that point.
 */
#include "game/core/look_at_target.h"

#include "engine/core/math.h"

void LookAtTarget::Update() {
  if (!_target) return;
  // At speed 0.5 a 0.02 s frame closes 1% of the gap.
  _lookAtTarget = engine::math::Lerp(_lookAtTarget, _target->position(), engine::Time::deltaTime() * _speed);
  transform().LookAt(_lookAtTarget);
}

/*
 * Sums impulses into one velocity, moves the character by it each frame, then shrinks it toward
 * zero.
 */
#include "game/gameplay/character/status/impact_receiver.h"

#include "engine/core/math.h"

namespace Gameplay::Character::Player {

void ImpactReceiver::AddImpact(const glm::vec3& dir, float force) {
  impact += engine::math::Normalized(dir) * force / mass;
}

void ImpactReceiver::Update() {
  const float dt = engine::Time::deltaTime();
  if (glm::length(impact) > MinimumImpact && character) character->Move(impact * dt);
  // A 0.02 s frame removes 10% of the push; the clamp stops a long frame from overshooting zero.
  impact = engine::math::Lerp(impact, glm::vec3(0.0f), engine::math::Clamp01(Damping * dt));
}

}  // namespace Gameplay::Character::Player

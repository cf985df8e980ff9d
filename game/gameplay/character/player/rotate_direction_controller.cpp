/*
 * Turns an object step by step to face its target, scaled by frame time so the rate does not
 * depend on the frame rate.
 */
#include "game/gameplay/character/player/rotate_direction_controller.h"

#include "engine/core/instantiate.h"
#include "engine/core/math.h"

namespace Gameplay::Character {

void RotateDirectionController::Update() {
  if (!target) return;
  const glm::vec3 toTarget = target->position() - transform().position();
  // The step limit is an angle: speed 1.0 over a 0.02 s frame allows 0.02 radians. The last
  // argument allows no change of length.
  const glm::vec3 dir =
      engine::math::RotateTowards(transform().forward(), toTarget, speed * engine::Time::deltaTime(), 0.0f);
  transform().set_rotation(engine::math::LookRotation(dir));
}

void RotateDirectionController::RemapReferences(const engine::ReferenceMap& map) { map.Remap(target); }

}  // namespace Gameplay::Character

/*
 * Waits out a delay, then pulls live particles toward the target every frame. Update starts the
 * delay coroutine, which sets showFx; from then on Update calls PullParticles. Clearing both flags
 * on enabling makes the delay run again.
 */
#include "game/core/particle_move.h"

#include <glm/geometric.hpp>

#include "engine/core/math.h"

namespace Utils::Particle {

void ParticleMove::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(system);
  map.Remap(target);
}

// The delay starts on the first frame while enabled, so the pull begins delayMoveTime later.
void ParticleMove::Update() {
  if (!showFx && !delayRunning_) {
    delayRunning_ = true;
    StartCoroutine(ShowFxAfterDelay());
  }
  if (showFx) PullParticles();
}

engine::Routine ParticleMove::ShowFxAfterDelay() {
  co_await engine::WaitForSeconds(delayMoveTime);
  showFx = true;
  delayRunning_ = false;
}

void ParticleMove::PullParticles() {
  if (!system || !target) return;
  const int count = system->GetParticles(particles);
  const glm::vec3 goal = target->position();
  // At speed 4 a 0.02 s frame closes 8% of the distance. The clamp keeps frames longer than 0.25 s
  // from overshooting the goal.
  const float fraction = engine::math::Clamp01(particleSpeed * engine::Time::deltaTime());
  for (int i = 0; i < count; ++i) {
    engine::Particle& particle = particles[i];
    if (glm::distance(particle.position, goal) > kArrivedDistance) {
      particle.position = engine::math::Lerp(particle.position, goal, fraction);
    }
  }
  system->SetParticles(particles, count);
}

}  // namespace Utils::Particle

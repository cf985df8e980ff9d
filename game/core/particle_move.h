#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/render/particle_system.h"

namespace Utils::Particle {

// Pulls a particle system's live particles toward a target once delayMoveTime has passed while
// enabled: each frame every particle farther than 0.1 closes the fraction
// clamp(particleSpeed x frame time, 0, 1) of its distance; nearer ones stay where they are.
class ParticleMove : public engine::Component {
 public:
  static constexpr float kArrivedDistance = 0.1f;

  engine::Ref<engine::ParticleSystem> system;
  engine::Ref<engine::Transform> target;
  float delayMoveTime = 0.3f;
  float particleSpeed = 4.0f;
  std::vector<engine::Particle> particles;
  bool showFx = false;

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;
  void OnEnable() override {
    showFx = false;
    delayRunning_ = false;
  }
  void Update() override;

 private:
  engine::Routine ShowFxAfterDelay();
  void PullParticles();

  bool delayRunning_ = false;  // one delay at a time, however long the game clock stands still
};

}  // namespace Utils::Particle

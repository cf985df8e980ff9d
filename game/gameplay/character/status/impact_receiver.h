#pragma once

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/physics/character_controller.h"

namespace Gameplay::Character::Player {

// The player's knock-back: impulses add up to a push velocity that moves the character controller
// (colliding) and dies away, whether or not the locomotion runs.
class ImpactReceiver : public engine::Component {
 public:
  // Below this speed the push no longer moves the fighter.
  static constexpr float MinimumImpact = 0.2f;
  // Fraction of the push lost per second.
  static constexpr float Damping = 5.0f;

  float mass = 3.0f;
  glm::vec3 impact{0.0f};  // world units per second
  engine::Ref<engine::CharacterController> character;

  // Adds force / mass along dir; only dir's direction counts, and a dir with none adds nothing.
  void AddImpact(const glm::vec3& dir, float force);

 protected:
  void Start() override { character = GetComponent<engine::CharacterController>(); }
  void Update() override;
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(character); }
};

}  // namespace Gameplay::Character::Player

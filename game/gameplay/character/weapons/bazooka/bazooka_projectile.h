#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/engine.h"

namespace engine {
class Collider;
class ParticleSystem;
class Rigidbody;
}  // namespace engine
namespace UI::Screen::InFight {
class InFightScreen;
}
namespace UI::Screen::TextDisplay {
class StartFightPrepareScreen;
}

namespace Gameplay::Character::Player::Weapon::Bazooka {

// One shot of the bazooka's pool: flies straight from the muzzle and explodes on the first thing
// it touches other than the player, or after 20 units; the blast hurts at most one fighter within
// 2 units.
class BazookaProjectile : public engine::Component {
 public:
  static constexpr float MaxRange = 20.0f;

  // Set on the template.
  engine::Ref<engine::Rigidbody> projectileRb;
  float speed = 0.0f;
  std::uint32_t enemyLayer = 0;
  engine::Ref<engine::ParticleSystem> explodeVfx;

  glm::vec3 firstPos{0.0f};
  bool canDealDamage = false;
  engine::Ref<UI::Screen::InFight::InFightScreen> inFightScreen;
  engine::Ref<UI::Screen::TextDisplay::StartFightPrepareScreen> startFightPrepareScreen;

  // Arms the projectile and sends it along dir at its speed.
  void FireToDir(const glm::vec3& dir);
  void Explode();
  void DealDamage();
  engine::Ref<UI::Screen::InFight::InFightScreen> GetInFightScreen();
  engine::Ref<UI::Screen::TextDisplay::StartFightPrepareScreen> GetStartFightPrepareScreen();

 protected:
  void Update() override;
  void OnTriggerEnter(const engine::Ref<engine::Collider>& other) override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace Gameplay::Character::Player::Weapon::Bazooka

#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/engine.h"
#include "engine/core/geometry.h"
#include "game/gameplay/character/weapons/i_weapon.h"

namespace engine {
class Animator;
}

namespace Gameplay::Character::Player::Weapon::Bazooka {

class BazookaProjectile;

// The revived player's weapon. A press, at most once per 1.5 s, aims along the camera's centre
// ray; the model turns toward the aim at 480 degrees a second and, once it faces it, launches the
// next projectile of the pool from the muzzle.
class BazookaAttack : public engine::Component, public IWeapon {
 public:
  // Set on the template.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> playerVisual;
  engine::Ref<engine::Transform> launchPoint;
  std::vector<engine::Ref<BazookaProjectile>> bazookaProjectiles;
  std::uint32_t aimLayerMask = 0;

  engine::Ray raycastFromCrossHair{};
  bool isFire = false;
  float rotStep = 480.0f;
  glm::vec3 rayOrigin{0.5f, 0.5f, 0.0f};
  int currentAnimLayer = 0;
  int projecTileCount = 0;
  glm::vec3 hitPoint{0.0f};
  float timeAttack = 0.0f;
  float TimeResetCombo = 1.5f;

  // A shot request: ignored while reloading.
  void Attack() override;
  // Turns the model toward the direction and launches a pending shot once it faces it.
  void RotateToTargetDir(const glm::vec3& directionOnYAxis);
  // Less than TimeResetCombo since the last accepted shot.
  bool ReloadCapping() const;

 protected:
  void Update() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  void Launch();
};

}  // namespace Gameplay::Character::Player::Weapon::Bazooka

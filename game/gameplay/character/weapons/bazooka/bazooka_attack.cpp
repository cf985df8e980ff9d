/*
 * Splits a shot into a request and a later launch. Attack only starts the animation and sets
 * isFire; Update then re-aims every frame, and RotateToTargetDir calls Launch once the model is
 * aligned. While no shot is pending, the same turning code brings the model back to the player's
 * forward direction.
 */
#include "game/gameplay/character/weapons/bazooka/bazooka_attack.h"

#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/audio_manager.h"
#include "game/data/common_data.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/weapons/bazooka/bazooka_projectile.h"

namespace Gameplay::Character::Player::Weapon::Bazooka {

namespace {

using CommonData::ConstCharacterAnimationLayer;

// Rotations closer than this count as facing the aim.
constexpr float kAlignedDegrees = 0.01f;

}  // namespace

void BazookaAttack::Attack() {
  const float now = engine::Time::time();
  // A shot accepted at 10.0 s blocks further ones until 11.5 s, counted from the request and not
  // from the launch.
  if (now - timeAttack < TimeResetCombo) return;
  isFire = true;
  timeAttack = now;
  const bool moving = animator->GetFloat("Speed") > 0.0f;
  animator->SetLayerWeight(ConstCharacterAnimationLayer::UpperBodyLayer, moving ? 1.0f : 0.0f);
  currentAnimLayer = moving ? ConstCharacterAnimationLayer::UpperBodyLayer : ConstCharacterAnimationLayer::FullBodyLayer;
  animator->Play(CommonData::ConstCharacterAnimationName::Attack, currentAnimLayer, 0.0f);
}

bool BazookaAttack::ReloadCapping() const { return engine::Time::time() - timeAttack < TimeResetCombo; }

void BazookaAttack::Update() {
  glm::vec3 direction;
  if (isFire) {
    const auto camera = engine::Camera::main();
    if (!camera) return;
    raycastFromCrossHair = camera->ViewportPointToRay(rayOrigin);
    engine::RaycastHit hit;
    // When the ray hits nothing, isFire stays set, so the shot remains pending and aiming is tried
    // again next frame.
    if (!engine::Physics::Raycast(raycastFromCrossHair, hit, engine::Physics::kInfinity, aimLayerMask)) return;
    hitPoint = hit.point;
    direction = raycastFromCrossHair.direction;
    // Flattened so that the model turns only about the vertical axis; hitPoint keeps its height
    // for the launch.
    direction.y = 0.0f;
  } else {
    const auto player = Player::Instance();
    if (!player) return;
    direction = player->transform().forward();
  }
  RotateToTargetDir(direction);
}

void BazookaAttack::RotateToTargetDir(const glm::vec3& directionOnYAxis) {
  const glm::quat target = engine::math::LookRotation(directionOnYAxis);
  // At 480 degrees per second a 0.02 s frame turns 9.6 degrees, so a 90 degree turn takes ten
  // frames.
  playerVisual->set_rotation(
      engine::math::RotateTowards(playerVisual->rotation(), target, rotStep * engine::Time::deltaTime()));
  if (engine::math::Angle(playerVisual->rotation(), target) > kAlignedDegrees) return;
  if (isFire) Launch();
  isFire = false;
}

void BazookaAttack::Launch() {
  if (auto audio = Manager::AudioManager::Instance()) audio->PlaySFXByName(CommonData::ConstSfxName::SfxFireBomb);
  if (bazookaProjectiles.empty()) return;
  auto& projectile = bazookaProjectiles[static_cast<std::size_t>(projecTileCount)];
  const glm::vec3 muzzle = launchPoint->position();
  // Detached so that the fighter's later movement does not carry the shot along.
  projectile->transform().SetParent({}, true);
  projectile->transform().set_position(muzzle);
  // Aims from the muzzle, not along the camera ray, so the path leads to the point under the
  // crosshair. The position must be set before this call, which records it as the start of the
  // range.
  projectile->FireToDir(hitPoint - muzzle);
  projectile->owner().SetActive(true);
  // With three projectiles the index runs 0, 1, 2, 0.
  projecTileCount = (projecTileCount + 1) % static_cast<int>(bazookaProjectiles.size());
}

void BazookaAttack::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(animator);
  map.Remap(playerVisual);
  map.Remap(launchPoint);
  map.Remap(bazookaProjectiles);
}

}  // namespace Gameplay::Character::Player::Weapon::Bazooka

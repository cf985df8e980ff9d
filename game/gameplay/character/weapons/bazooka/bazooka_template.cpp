/*
 * Assembles the bazooka on a fighter: the attack component, a muzzle object under the model, the
 * aim mask and the projectile pool. Everything that BazookaAttack and BazookaProjectile use
 * without checking, such as the launch point and the rigid body, is wired here. Projectiles and
 * effects start inactive and are switched on by Launch and Explode.
 */
#include "game/gameplay/character/weapons/bazooka/bazooka_template.h"

#include <string>

#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "game/gameplay/character/weapons/bazooka/bazooka_attack.h"
#include "game/gameplay/character/weapons/bazooka/bazooka_projectile.h"
#include "game/gameplay/character/fighter_of_collider.h"

namespace Gameplay::Character::Player::Weapon::Bazooka {

namespace {

using engine::GameObject;
using engine::Ref;

// What the aim ray and the blast see: the arena's floor, walls and obstacles, and the fighters.
constexpr const char* kGround = "Ground";
constexpr const char* kWall = "Wall";

Ref<BazookaProjectile> Projectile(const Ref<engine::Transform>& parent, int index) {
  auto object = GameObject::Create("BazookaProjectile" + std::to_string(index), parent);
  auto body = object->AddComponent<engine::Rigidbody>();
  body->set_useGravity(false);
  // As a trigger it reports contacts to OnTriggerEnter without pushing what it touches.
  object->AddComponent<engine::SphereCollider>(glm::vec3(0.0f), BazookaTemplate::ProjectileRadius)->set_isTrigger(true);
  // The mesh takes a diameter, hence twice the radius: 0.5 units across for a radius of 0.25.
  object->AddComponent<engine::MeshRenderer>(engine::Shape::Sphere, glm::vec3(2.0f * BazookaTemplate::ProjectileRadius),
                                             engine::Color{0.2f, 0.2f, 0.2f, 1.0f});
  auto projectile = object->AddComponent<BazookaProjectile>();
  projectile->projectileRb = body;
  projectile->speed = BazookaTemplate::ProjectileSpeed;
  // The blast looks for the character layer only, whereas the aim ray also sees ground and walls.
  projectile->enemyLayer = engine::Layers::GetMask({Gameplay::Character::CharacterLayer});
  auto explosion = GameObject::Create("ExplodeVfx", object->transformRef());
  projectile->explodeVfx = explosion->AddComponent<engine::ParticleSystem>();
  // A single burst for each explosion instead of a repeating effect.
  projectile->explodeVfx->set_loop(false);
  projectile->explodeVfx->set_duration(0.6f);
  explosion->SetActive(false);
  object->SetActive(false);
  return projectile;
}

}  // namespace

Ref<BazookaAttack> BazookaTemplate::Add(GameObject& fighter, const Ref<engine::Animator>& animator,
                                       const Ref<engine::Transform>& visual, const Ref<GameObject>& bazookaModel) {
  auto bazooka = fighter.AddComponent<BazookaAttack>();
  bazooka->animator = animator;
  bazooka->playerVisual = visual;
  auto muzzle = GameObject::Create("LaunchPoint", bazookaModel->transformRef());
  muzzle->transform().set_localPosition({0.0f, 0.0f, 0.6f});
  bazooka->launchPoint = muzzle->transformRef();
  // Both layers are defined before the mask below is built from their names.
  engine::Layers::Define(kGround);
  engine::Layers::Define(kWall);
  bazooka->aimLayerMask = engine::Layers::GetMask({kGround, kWall, Gameplay::Character::CharacterLayer});
  // Accepted shots are at least 1.5 s apart and a full flight lasts about 0.8 s, so a projectile
  // has normally exploded long before its turn comes round again. Each waits under the fighter
  // until its first launch detaches it.
  for (int i = 0; i < PoolSize; ++i) bazooka->bazookaProjectiles.push_back(Projectile(fighter.transformRef(), i));
  return bazooka;
}

}  // namespace Gameplay::Character::Player::Weapon::Bazooka

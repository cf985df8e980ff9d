/*
 * Assembles a bot object in code and wires its components to one another. BuildBot makes the root
 * and its Enemy component first, then the body, animation, status, effects and health bar, and
 * AddLoadout last, because the sword needs the animator and the status. What must vanish with a
 * dead bot hangs under one child object, while the collider, agent and controllers sit on the
 * root. The parts, sword and final stats are not chosen here; the controllers do that later.
 */
#include "game/gameplay/arena/bots/enemy_template.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/gameplay/arena/bots/attack_range.h"
#include "game/gameplay/arena/bots/enemy.h"
#include "game/gameplay/arena/bots/enemy_body_part_controller.h"
#include "game/gameplay/arena/bots/enemy_detector.h"
#include "game/gameplay/arena/bots/enemy_status.h"
#include "game/gameplay/character/fighter_of_collider.h"
#include "game/gameplay/arena/bots/enemy_use_weapon_controller.h"
#include "game/gameplay/arena/bots/enemy_weapon_equip_controller.h"
#include "game/gameplay/character/animation/animator_helper.h"
#include "game/gameplay/character/weapons/character_deal_damage_hit_box.h"
#include "game/gameplay/character/status/character_level_controller.h"
#include "game/gameplay/character/models/fighter_model.h"
#include "game/gameplay/character/player/fighter_template_parts.h"

namespace Gameplay::Character::Enemy {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
namespace Parts = FighterTemplateParts;

// A trigger sphere under `parent` (on the sensor layer, so no fighter volume takes it for one).
Ref<GameObject> Volume(const char* name, const Ref<Transform>& parent, const glm::vec3& center, float radius) {
  // Returns the new object so that the caller can put the component handling its trigger contacts
  // on the same object as the sphere.
  auto object = GameObject::Create(name, parent);
  object->set_layer(Parts::SensorLayer());
  object->AddComponent<engine::SphereCollider>(center, radius)->set_isTrigger(true);
  return object;
}

void AddBody(GameObject& root, Enemy& bot) {
  // FighterOfCollider accepts a collider only if its own object is on this layer and carries the
  // fighter component, so the layer, the capsule and Enemy all belong on the root.
  root.set_layer(engine::Layers::Define(CharacterLayer));
  bot.rb = root.AddComponent<engine::Rigidbody>();
  // A kinematic body ignores forces, which leaves movement to the navigation agent; mass and drag
  // matter only while this flag is off.
  bot.rb->set_isKinematic(true);
  bot.rb->set_mass(EnemyTemplate::Mass);
  bot.rb->set_drag(EnemyTemplate::Drag);
  // Keeps a push from tipping the bot over.
  bot.rb->set_constraints(engine::RigidbodyConstraints::FreezeRotation);
  // Centre 1 and height 2 make the capsule span 0 to 2 above the root, so the root's origin is at
  // the feet. The agent below repeats the radius and height; change them together.
  root.AddComponent<engine::CapsuleCollider>(glm::vec3(0.0f, 1.0f, 0.0f), 0.4f, 2.0f);
  bot.navMeshAgent = root.AddComponent<engine::NavMeshAgent>();
  bot.navMeshAgent->set_speed(EnemyTemplate::MoveSpeed);
  bot.navMeshAgent->set_stoppingDistance(EnemyTemplate::StoppingDistance);
  bot.navMeshAgent->set_radius(0.4f);
  bot.navMeshAgent->set_height(2.0f);
}

void AddLoadout(GameObject& root, Enemy& bot, const Ref<engine::Animator>& animator) {
  auto fighting = GameObject::Create("Fighting", root.transformRef());
  // Switching this one object off hides the models and silences both trigger volumes, while the
  // root stays active.
  bot.disableOnDie = fighting;
  auto visual = GameObject::Create("Visual", fighting->transformRef());
  const auto model = ::Gameplay::Player::MixAnimal::BuildFighterModel(visual->transformRef());
  bot.enemyBodyPartController = root.AddComponent<::Gameplay::Enemy::Body::EnemyBodyPartController>();
  // The controllers get the model lists of this very build, so the models they switch on later are
  // the ones under Visual.
  bot.enemyBodyPartController->bodyParts = model.bodyParts;
  bot.enemyBodyPartController->enemy = bot.Self<Enemy>();
  bot.enemyWeaponEquipController = root.AddComponent<::Gameplay::Enemy::Weapon::EnemyWeaponEquipController>();
  bot.enemyWeaponEquipController->swordList = model.swordList;

  bot.enemyUseWeaponController = root.AddComponent<Weapon::Sword::EnemyUseWeaponController>();
  // Takes the weapon controller and the status by reference, so both must exist by now.
  Parts::AddSword(root, animator, bot.characterStatus, model.swordHand, false, bot.enemyUseWeaponController);

  const auto at = fighting->transformRef();
  Volume("EnemyDetector", at, glm::vec3(0.0f, 1.0f, 0.0f), EnemyTemplate::SightRadius)
      ->AddComponent<EnemyDetector>()
      ->me = bot.Self<Enemy>();
  // Centred 0.6 ahead with radius 1.3, the sphere reaches 1.9 in front of the bot and 0.7 behind.
  // That is well beyond the stopping distance of 0.8, so a bot that has arrived has its target
  // within range.
  Volume("AttackRange", at, glm::vec3(0.0f, 1.0f, 0.6f), EnemyTemplate::AttackRangeRadius)
      ->AddComponent<Weapon::Sword::AttackRange>()
      ->enemy = bot.Self<Enemy>();
}

Ref<GameObject> BuildBot(const Ref<Transform>& parent) {
  auto root = GameObject::Create("Enemy", parent);
  auto bot = root->AddComponent<Enemy>();
  AddBody(*root, *bot);

  const Parts::Animation animation = Parts::AddAnimation(*root);
  bot->animatorHelper = animation.helper;
  const auto& animator = animation.animator;

  bot->characterStatus = root->AddComponent<EnemyStatus>();
  bot->characterStatus->currentEnemy = bot;
  bot->characterLevelController = root->AddComponent<Player::CharacterLevelController>();
  // The level controller works on the same status object as the bot, so the status has to be added
  // first.
  bot->characterLevelController->characterStatus = bot->characterStatus;
  bot->characterLevelController->isBot = true;
  bot->vfxHelper = Parts::AddEffects(*root);
  bot->healthBar = Parts::AddHealthBar(*root);
  AddLoadout(*root, *bot, animator);
  return root;
}

}  // namespace

engine::Prefab EnemyTemplate::Bot() { return engine::Prefab("Enemy", BuildBot); }

}  // namespace Gameplay::Character::Enemy

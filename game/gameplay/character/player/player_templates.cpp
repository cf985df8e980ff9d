/*
 * Assembles the player's fighter in code, with one recipe for both the fight's player and the
 * lobby's display model. BuildPlayer creates the root object, adds the components and wires them
 * together through the fields of Player, where other code finds them. A step that reads a field
 * must come after the step that fills it, so animation and status are made before AddModel. The
 * two public functions wrap the recipe in a prefab and choose the variant by a flag.
 */
#include "game/gameplay/character/player/player_templates.h"

#include "engine/render/shape_renderer.h"
#include "game/gameplay/character/animation/animator_helper.h"
#include "game/gameplay/character/fighter_of_collider.h"
#include "game/gameplay/character/models/body_part_controller.h"
#include "game/gameplay/character/weapons/bazooka/bazooka_attack.h"
#include "game/gameplay/character/weapons/bazooka/bazooka_template.h"
#include "game/gameplay/character/weapons/character_deal_damage_hit_box.h"
#include "game/gameplay/character/status/character_level_controller.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/gameplay/character/models/fighter_model.h"
#include "game/gameplay/character/player/fighter_template_parts.h"
#include "game/gameplay/character/status/impact_receiver.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/player/third_person_controller.h"
#include "game/gameplay/character/weapons/use_weapon_controller.h"
#include "game/gameplay/character/weapons/weapon_equip_controller.h"
#include "game/ui/fight/health_bar.h"

namespace Gameplay::Character::Player {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
namespace Parts = FighterTemplateParts;

// Reads player.animatorHelper and player.characterStatus, so both must be set before the call. The
// model's parts are built under the child "Visual", and the handles to them are then handed to the
// body part and weapon controllers on the root.
void AddModel(GameObject& root, Player& player) {
  auto visual = GameObject::Create("Visual", root.transformRef());
  const auto model = ::Gameplay::Player::MixAnimal::BuildFighterModel(visual->transformRef());
  auto bodyParts = root.AddComponent<::Gameplay::Player::MixAnimal::BodyPartController>();
  bodyParts->bodyParts = model.bodyParts;
  bodyParts->lobbyChangeBodyPartController = model.lobbyChanger;
  bodyParts->wingAnimation = model.wingAnimation;
  bodyParts->tailAnimation = model.tailAnimation;
  player.bodyPartController = bodyParts;
  auto weapons = root.AddComponent<::Gameplay::Player::Weapon::WeaponEquipController>();
  weapons->swordList = model.swordList;
  weapons->bazookaObj = model.bazookaObj;
  player.weaponEquipController = weapons;

  const auto sword = Parts::AddSword(root, player.animatorHelper->currentAnimator, player.characterStatus,
                                     model.swordHand, true);
  // AddSword creates the weapon controller, so the sword has to be added before the bazooka attack
  // can be attached to it. Both are given the same animator.
  player.useWeaponController = sword.useWeapon;
  player.useWeaponController->bazookaAttack = Weapon::Bazooka::BazookaTemplate::Add(
      root, player.animatorHelper->currentAnimator, visual->transformRef(), model.bazookaObj);
}

// Both variants get the same components, so the references on Player are filled in either case.
// For the lobby the tag and layer are left out, and the locomotion and the health bar are switched
// off. The root is named "Player" in both, so the object's name does not tell them apart.
Ref<GameObject> BuildPlayer(const Ref<Transform>& parent, bool isInLobby) {
  auto root = GameObject::Create("Player", parent);
  if (!isInLobby) {
    root->set_tag("Player");
    root->set_layer(engine::Layers::Define(Character::CharacterLayer));
  }

  auto player = root->AddComponent<Player>();
  player->isInLobby = isInLobby;
  auto controller = root->AddComponent<engine::CharacterController>();
  // A centre at 1.0 with a height of 2.0 spans 0.0 to 2.0, which puts the root's origin at the
  // feet.
  controller->set_center({0.0f, 1.0f, 0.0f});
  controller->set_radius(0.4f);
  controller->set_height(2.0f);
  player->characterController = controller;

  const Parts::Animation animation = Parts::AddAnimation(*root);
  const auto& animator = animation.animator;
  player->animatorHelper = animation.helper;

  player->characterStatus = root->AddComponent<CharacterStatus>();
  player->characterLevelController = root->AddComponent<CharacterLevelController>();
  player->characterLevelController->characterStatus = player->characterStatus;
  player->vfxHelper = Parts::AddEffects(*root);
  AddModel(*root, *player);

  auto input = root->AddComponent<engine::PlayerInput>();
  player->thirdPersonController = root->AddComponent<ThirdPersonController>();
  // Wired here by hand, because the locomotion's Awake looks up only the references left empty.
  // The controller is the one Player holds too, so a level-up that switches it off acts on the
  // same object.
  player->thirdPersonController->input = input;
  player->thirdPersonController->controller = controller;
  player->thirdPersonController->animator = animator;
  // While the component is off its Update does not run, so neither the stick nor gravity moves the
  // model.
  if (isInLobby) player->thirdPersonController->set_enabled(false);
  player->impactReceiver = root->AddComponent<ImpactReceiver>();

  player->playerCameraRoot = Parts::Point("PlayerCameraRoot", root->transformRef(), {0.0f, 1.6f, 0.0f});
  // Both anchors are children of the root and turn with it; this one sits 0.6 to the side and 0.2
  // higher than the other.
  player->bazookaCameraRoot = Parts::Point("BazookaCameraRoot", root->transformRef(), {0.6f, 1.8f, 0.0f});

  auto indicator = GameObject::Create("PlayerIndicator", root->transformRef());
  indicator->AddComponent<engine::MeshRenderer>(engine::Shape::Cylinder, glm::vec3(1.2f, 0.02f, 1.2f),
                                                engine::Color{0.2f, 0.8f, 1.0f, 0.6f});
  player->disableOnDie = indicator;
  player->healthBar = Parts::AddHealthBar(*root);
  // Hidden, not left out: CharacterStatus reaches the bar through its fighter without a null
  // check, so the reference has to exist.
  if (isInLobby) player->healthBar->owner().SetActive(false);
  return root;
}

}  // namespace

// Nothing is built at this point; the lambda runs when the prefab is instantiated and gets its
// parent then.
engine::Prefab PlayerTemplates::Fight() {
  return engine::Prefab("Player", [](const Ref<Transform>& parent) { return BuildPlayer(parent, false); });
}

engine::Prefab PlayerTemplates::Lobby() {
  return engine::Prefab("LobbyPlayer", [](const Ref<Transform>& parent) { return BuildPlayer(parent, true); });
}

}  // namespace Gameplay::Character::Player

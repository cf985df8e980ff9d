/*
 * Puts together the screens, scenery and fighters of a practice fight in code. The spawn functions
 * instantiate a template, fill in the fighter's status and refresh the health bar last, so that it
 * shows the final values. Some depend on earlier steps: SpawnSparringBot finds its screen through
 * the UIManager that BuildScreens adds, and SpawnPlayer reads the profile.
 */
#include "tests/support/practice/practice_stage.h"

#include <vector>

#include "engine/core/math.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/core/audio_manager.h"
#include "game/core/ui_manager.h"
#include "game/core/vibration_manager.h"
#include "game/data/user_local_data.h"
#include "game/data/common_data.h"
#include "game/gameplay/arena/bots/enemy.h"
#include "game/gameplay/arena/bots/enemy_body_part_controller.h"
#include "game/gameplay/arena/bots/enemy_status.h"
#include "game/gameplay/arena/bots/enemy_template.h"
#include "game/gameplay/arena/bots/enemy_weapon_equip_controller.h"
#include "game/gameplay/character/fighter_of_collider.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/player/player_templates.h"
#include "game/ui/fight/in_fight_screen_template.h"
#include "game/ui/fight/start_fight_prepare_screen_template.h"

namespace practice {

namespace {

using CommonData::ConstUiName;
using engine::GameObject;
using engine::Ref;
using engine::RectTransform;
using engine::Transform;
using Gameplay::Character::CharacterLayer;
namespace Enemy = Gameplay::Character::Enemy;
namespace Player = Gameplay::Character::Player;

// Gives the registry an entry under the real screen's name with nothing in it but the UIBase
// component.
Ref<UI::UIBase> ClosedScreen(const char* name, const Ref<Transform>& root) {
  auto object = GameObject::CreateWith<RectTransform>(name, root);
  auto screen = object->AddComponent<UI::UIBase>();
  object->SetActive(false);
  return screen;
}

// The collider and the drawn box share one size and centre, so what is seen is what collides. The
// position is the middle of the block, not its foot.
Ref<GameObject> Block(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
  auto object = GameObject::Create(name);
  object->transform().set_position(position);
  object->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), size);
  object->AddComponent<engine::MeshRenderer>(engine::Shape::Box, size, engine::Color{0.5f, 0.5f, 0.45f, 1.0f});
  return object;
}

}  // namespace

Ref<GameObject> BuildScreens() {
  engine::ConstructionScope scope;
  auto root = GameObject::CreateWith<RectTransform>("UIRoot");
  const auto at = root->transformRef();
  auto inFight = UI::Screen::InFight::InFightScreenTemplate::Build(at);
  std::vector<Ref<UI::UIBase>> screens{inFight, UI::Screen::TextDisplay::StartFightPrepareScreenTemplate::Build(at),
                                       ClosedScreen(ConstUiName::ReviveScreen, at)};
  root->AddComponent<Manager::UIManager>()->uiScreenAndPopupList = screens;
  root->AddComponent<Manager::AudioManager>();
  root->AddComponent<Manager::VibrationManager>();
  // Its clock opens the text layer.
  inFight->owner().SetActive(true);
  return root;
}

void BuildStage(float wallDistance) {
  engine::ConstructionScope scope;
  // Centred at y = -0.5 with a height of 1, the floor has its top at y = 0, and the wall stands on
  // it from 0 to 3. The wall is 1 deep, so its near face is half a unit closer than wallDistance:
  // 11.5 for a distance of 12.
  Block("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
  Block("Wall", {0.0f, 1.5f, wallDistance}, {40.0f, 3.0f, 1.0f});
  auto camera = GameObject::Create("Main Camera");
  camera->set_tag(engine::Camera::kMainCameraTag);
  // From 9 units up and pitched down 40 degrees, the centre of the view meets the floor 9 / tan
  // 40, about 10.7 units, ahead, which is near z = 1.7.
  camera->transform().SetPositionAndRotation({0.0f, 9.0f, -9.0f}, engine::math::Euler(40.0f, 0.0f, 0.0f));
  camera->AddComponent<engine::Camera>();
}

void BuildNavigationStage(float floorSize) {
  engine::ConstructionScope scope;
  // Defined first because the floor is put on "Ground" by name just below.
  engine::Layers::Define("Ground");
  engine::Layers::Define(CharacterLayer);
  auto floor = GameObject::Create("Floor");
  floor->set_layer("Ground");
  floor->transform().set_position({0.0f, -0.5f, 0.0f});
  // Unlike a Block, this floor gets no renderer: bots can stand and find paths on it, but it is
  // not drawn.
  floor->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(floorSize, 1.0f, floorSize));
  floor->AddComponent<engine::NavMeshSurface>();
  auto camera = GameObject::Create("Main Camera");
  camera->set_tag(engine::Camera::kMainCameraTag);
  camera->transform().set_position({0.0f, 20.0f, -20.0f});
  camera->AddComponent<engine::Camera>();
}

Ref<Enemy::Enemy> SpawnTemplateBot(const glm::vec3& position, int charId, int rarityDif) {
  // glm's quaternion constructor takes w first, so this is the identity rotation and the bot faces
  // +z.
  auto object = engine::Instantiate(Enemy::EnemyTemplate::Bot(), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  auto bot = object->GetComponent<Enemy::Enemy>();
  auto& status = *bot->characterStatus;
  status.charId = charId;
  status.CharName = "Bot" + std::to_string(charId);
  bot->enemyBodyPartController->ShowBodyPart(rarityDif);
  bot->enemyWeaponEquipController->ShowSword(rarityDif);
  // Takes the whole bot, so it comes after the id, the body parts and the sword are set, and
  // before the bar is refreshed.
  status.RandomEnemyStatus(bot);
  status.RefreshHealthBar();
  return bot;
}

Ref<Player::Player> SpawnPlayer(const glm::vec3& position) {
  auto object = engine::Instantiate(Player::PlayerTemplates::Fight(), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  auto player = object->GetComponent<Player::Player>();
  auto& status = *player->characterStatus;
  // PrepareProfile should have run by now: the name is taken from the profile here, and a later
  // change there does not reach this fighter.
  status.CharName = Data::UserLocalData::Instance().PlayerName;
  status.UpdatePlayerStatusOnStart();
  status.charId = CommonData::MiscParam::PlayerStatusCharId;
  status.RefreshHealthBar();
  return player;
}

Ref<Enemy::Enemy> SpawnSparringBot(const SparringBot& sparring) {
  // Half a turn makes the bot face -z, towards a player from SpawnPlayer who stands at a smaller z
  // and looks along +z.
  auto object = engine::Instantiate(Enemy::EnemyTemplate::Bot(), sparring.position, engine::math::Euler(0.0f, 180.0f, 0.0f));
  object->set_name("Bot_" + sparring.name);
  auto bot = object->GetComponent<Enemy::Enemy>();
  // Held still: no state machine (no fight signals, no state updates), no sight or striking
  // volume, no agent, and a body that no push moves.
  bot->set_enabled(false);
  for (const char* volume : {"EnemyDetector", "AttackRange"}) {
    // Both names must match children under disableOnDie in the bot template, since the result of
    // Find is used directly.
    bot->disableOnDie->transform().Find(volume)->owner().SetActive(false);
  }
  // The agent is destroyed, not just disabled, so nothing may use bot->navMeshAgent from here on.
  engine::Destroy(bot->navMeshAgent);
  bot->rb->set_constraints(engine::RigidbodyConstraints::FreezeAll);

  auto& status = *bot->characterStatus;
  status.charId = sparring.charId;
  status.CharName = sparring.name;
  // Health and damage are the caller's exact numbers, not RandomEnemyStatus's, so a test can
  // predict the outcome of a hit. They are set before the assignment to weapon and movement below,
  // which would otherwise work from the template's values.
  status.Health = sparring.health;
  status.Damage = sparring.damage;
  status.AssignCharacterStatusToWeaponAndMovement(true);
  status.StartFightPrepareScreen = Manager::UIManager::Instance()->GetUI<UI::Screen::TextDisplay::StartFightPrepareScreen>(
      ConstUiName::StartFightPrepareScreen);
  status.RefreshHealthBar();
  return bot;
}

}  // namespace practice

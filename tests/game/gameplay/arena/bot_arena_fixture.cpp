#include "tests/game/gameplay/arena/bot_arena_fixture.h"

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "game/core/observer.h"
#include "game/data/common_data.h"
#include "game/gameplay/arena/bots/enemy_body_part_controller.h"
#include "game/gameplay/arena/bots/enemy_status.h"
#include "game/gameplay/arena/bots/enemy_template.h"
#include "game/gameplay/arena/bots/enemy_weapon_equip_controller.h"
#include "game/gameplay/character/status/character_level_controller.h"
#include "game/ui/fight/health_bar.h"

namespace bot_testing {

using engine::GameObject;
using engine::Ref;
using Gameplay::Character::Enemy::Enemy;
using Utils::Pattern::Observer;

BotArenaTest::BotArenaTest() {
  screens = Gameplay::Character::Practice::BuildScreens();
  {
    engine::ConstructionScope scope;
    engine::Layers::Define("Ground");
    engine::Layers::Define("Character");
    auto floor = GameObject::Create("Floor");
    floor->set_layer("Ground");
    floor->transform().set_position({0.0f, -0.5f, 0.0f});
    floor->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(40.0f, 1.0f, 40.0f));
    floor->AddComponent<engine::NavMeshSurface>();
    auto camera = GameObject::Create("Main Camera");
    camera->set_tag(engine::Camera::kMainCameraTag);
    camera->transform().set_position({0.0f, 20.0f, -20.0f});
    camera->AddComponent<engine::Camera>();
  }
  runtime.RunFrames(kStartUpFrames);
}

Ref<Enemy> BotArenaTest::SpawnBot(const glm::vec3& position, int charId, int rarityDif) {
  auto object = engine::Instantiate(Gameplay::Character::Enemy::EnemyTemplate::Bot(), position,
                                    glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  auto bot = object->GetComponent<Enemy>();
  auto& status = *bot->characterStatus;
  status.charId = charId;
  status.CharName = "Bot" + std::to_string(charId);
  bot->enemyBodyPartController->ShowBodyPart(rarityDif);
  bot->enemyWeaponEquipController->ShowSword(rarityDif);
  status.RandomEnemyStatus(bot);
  bot->healthBar->SetProgress(static_cast<float>(status.MinusHealth), static_cast<float>(status.Health),
                              bot->characterLevelController->CurrentLevel());
  runtime.Step();
  return bot;
}

void BotArenaTest::StartFight() { Observer::Instance().Notify(CommonData::ConstSignalName::StartFightSignal); }

void BotArenaTest::EndFight() { Observer::Instance().Notify(CommonData::ConstSignalName::EndFightSignal); }

void BotArenaTest::MoveTo(GameObject& fighter, const glm::vec3& position) {
  fighter.transform().set_position(position);
}

int BotArenaTest::LogCount(const std::string& text) const {
  int count = 0;
  for (const auto& line : log.lines()) count += line.text == text ? 1 : 0;
  return count;
}

}  // namespace bot_testing

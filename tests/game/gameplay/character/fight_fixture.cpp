#include "tests/game/gameplay/character/fight_fixture.h"


#include "engine/audio/audio_output.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/audio_manager.h"
#include "game/core/observer.h"
#include "game/core/signals.h"
#include "game/core/ui_manager.h"
#include "game/core/vibration_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/ui/fight/in_fight_screen_template.h"
#include "game/ui/fight/start_fight_prepare_screen_template.h"
#include "game/gameplay/character/animation/fighter_animator_controllers.h"
#include "game/gameplay/character/fighter_of_collider.h"
#include "game/gameplay/character/player/fighter_template_parts.h"

namespace fight_fixture {
namespace {

using engine::GameObject;
using engine::Ref;
using Gameplay::Character::Player::FighterAnimatorControllers;
using Utils::Pattern::Observer;

// A hidden effect object that plays once when shown.
Ref<GameObject> AddEffect(const std::string& name, const Ref<engine::Transform>& parent) {
  auto effect = GameObject::Create(name, parent);
  auto particles = effect->AddComponent<engine::ParticleSystem>();
  particles->set_loop(false);
  particles->set_duration(1.0f);
  effect->SetActive(false);
  return effect;
}

// The parts every fighter has, on `object`.
Fighter AddFighterParts(const Ref<GameObject>& object, Ref<Gameplay::Character::Player::CharacterStatus> status,
                        bool isBot) {
  Fighter fighter;
  fighter.object = object;
  fighter.status = status;
  fighter.animator = object->AddComponent<engine::Animator>(FighterAnimatorControllers::Sword());
  fighter.animatorHelper = object->AddComponent<Gameplay::Character::Player::AnimatorHelper>();
  fighter.animatorHelper->currentAnimator = fighter.animator;
  fighter.animatorHelper->swordAnimatorController = FighterAnimatorControllers::Sword();
  fighter.animatorHelper->bazookaAnimatorController = FighterAnimatorControllers::Bazooka();
  fighter.level = object->AddComponent<Gameplay::Character::Player::CharacterLevelController>();
  fighter.level->characterStatus = status;
  fighter.level->isBot = isBot;
  fighter.vfx = object->AddComponent<Gameplay::Character::Vfx::VfxHelper>();
  fighter.vfx->levelUpVfx = AddEffect("LevelUpVfx", object->transformRef());
  fighter.vfx->dieVfx = AddEffect("DieVfx", object->transformRef());
  fighter.vfx->healingVfx = AddEffect("HealingVfx", object->transformRef());
  fighter.vfx->doubleDamageVfx = AddEffect("DoubleDamageVfx", object->transformRef());
  fighter.healthBar = Gameplay::Character::FighterTemplateParts::AddHealthBar(*object);
  return fighter;
}

}  // namespace

Blueprint::BlueprintData::CharacterStatusByUpgradeClass UpgradeRow(int level, int hp, int damage,
                                                                  const std::string& speed) {
  Blueprint::BlueprintData::CharacterStatusByUpgradeClass row;
  row.Level = level;
  row.HPValue = hp;
  row.DamageValue = damage;
  row.SpeedValue = speed;
  return row;
}

std::vector<FightFixture::LevelRow> FightFixture::DefaultLevelRows() {
  return {{1, 0, 0, 1.0f}, {2, 10, 30, 1.1f}, {3, 25, 40, 1.2f}, {4, 60, 50, 1.3f}};
}

FightFixture::FightFixture() {
  engine::Layers::Define(Gameplay::Character::CharacterLayer);
  auto& cache = Data::CacheInGame::Instance();
  cache.CharacterSizeByLevelUpArr.data = DefaultLevelRows();
  cache.CharacterStatusByUpgradeArr.data = {UpgradeRow(1, 20, 5, "0"), UpgradeRow(2, 40, 10, "+10")};
  auto& profile = Data::UserLocalData::Instance();
  profile.InitData();
  profile.PlayerName = "Hero";
  for (auto& part : profile.CurrentBodyParts) {
    part.HP = "25";
    part.Speed = "25";
  }
  Blueprint::BlueprintData::SwordCollectionClass sword;
  sword.Damage = 10;
  profile.CurrentSword = sword;
  Observer::Instance().AddObserver(CommonData::ConstSignalName::ScaleCamByLevelUpSignal,
                                   {this, &FightFixture::OnScaleCam});

  BuildScreens();
  BuildArena();
  BuildPlayer();
  bots.push_back(MakeBot("Bot0", {3.0f, 0.0f, 0.0f}));
  bots.push_back(MakeBot("Bot1", {-3.0f, 0.0f, 0.0f}));
  // The sound effects load one per frame.
  runtime.RunFrames(20);
  engine::AudioOutput::Current().Clear();
}

FightFixture::~FightFixture() {
  Observer::Instance().RemoveObserver(CommonData::ConstSignalName::ScaleCamByLevelUpSignal,
                                      {this, &FightFixture::OnScaleCam});
}

void FightFixture::OnScaleCam(const std::any& data) {
  camScales_.push_back(std::any_cast<Signals::ScaleCamByLevelUpSignal>(data).CamScale);
}

void FightFixture::BuildScreens() {
  engine::ConstructionScope scope;
  auto root = GameObject::Create("ScreenRoot");
  root->AddComponent<Manager::AudioManager>();
  root->AddComponent<Manager::VibrationManager>();
  auto ui = root->AddComponent<Manager::UIManager>();

  inFightScreen = UI::Screen::InFight::InFightScreenTemplate::Build(root->transformRef());
  prepareScreen = UI::Screen::TextDisplay::StartFightPrepareScreenTemplate::Build(root->transformRef());
  damageTexts_ = prepareScreen->damageTxtContainer->showThenDisappearTxtList;
  healTexts_ = prepareScreen->healthTxtContainer->showThenDisappearTxtList;
  ui->uiScreenAndPopupList = {inFightScreen, prepareScreen};
  // Its clock opens the text layer.
  inFightScreen->owner().SetActive(true);
}

void FightFixture::BuildArena() {
  auto floor = GameObject::Create("Floor");
  floor->AddComponent<engine::BoxCollider>(glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(40.0f, 1.0f, 40.0f));
  auto camera = GameObject::Create("MainCamera");
  camera->set_tag(engine::Camera::kMainCameraTag);
  camera->transform().set_position({0.0f, 10.0f, -10.0f});
  camera->transform().LookAt(glm::vec3(0.0f));
  camera->AddComponent<engine::Camera>();
}

void FightFixture::BuildPlayer() {
  {
    engine::ConstructionScope scope;
    auto object = GameObject::Create("Player");
    object->set_tag("Player");
    object->set_layer(Gameplay::Character::CharacterLayer);
    controller = object->AddComponent<engine::CharacterController>();
    controller->set_center({0.0f, 1.0f, 0.0f});
    auto status = object->AddComponent<Gameplay::Character::Player::CharacterStatus>();
    player = AddFighterParts(object, status, false);
    locomotion = object->AddComponent<Gameplay::Character::Player::ThirdPersonController>();
    playerFighter = object->AddComponent<Gameplay::Character::Player::Player>();
    playerFighter->animatorHelper = player.animatorHelper;
    playerFighter->characterStatus = status;
    playerFighter->healthBar = player.healthBar;
    playerFighter->characterLevelController = player.level;
    playerFighter->vfxHelper = player.vfx;
    playerFighter->thirdPersonController = locomotion;
    playerFighter->characterController = controller;
  }
  // As the spawner does for the player.
  player.status->CharName = Data::UserLocalData::Instance().PlayerName;
  player.status->UpdatePlayerStatusOnStart();
  player.status->charId = CommonData::MiscParam::PlayerStatusCharId;
}

Fighter FightFixture::MakeBot(const std::string& name, const glm::vec3& position) {
  Fighter bot;
  {
    engine::ConstructionScope scope;
    auto object = GameObject::Create(name);
    object->set_layer(Gameplay::Character::CharacterLayer);
    object->transform().set_position(position);
    auto body = object->AddComponent<engine::Rigidbody>();
    body->set_isKinematic(true);
    object->AddComponent<engine::BoxCollider>(glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(1.0f, 2.0f, 1.0f));
    auto status = object->AddComponent<Gameplay::Character::Enemy::EnemyStatus>();
    bot = AddFighterParts(object, status, true);
    auto enemy = object->AddComponent<Gameplay::Character::Enemy::Enemy>();
    enemy->disableOnDie = GameObject::Create("Model", object->transformRef());
    enemy->animatorHelper = bot.animatorHelper;
    enemy->characterStatus = status;
    enemy->healthBar = bot.healthBar;
    enemy->characterLevelController = bot.level;
    enemy->vfxHelper = bot.vfx;
    status->currentEnemy = enemy;
  }
  auto& status = *bot.status;
  status.charId = static_cast<int>(bots.size());
  status.CharName = name;
  status.Health = 100;
  status.Damage = 10;
  status.Speed = 100.0f;
  status.AssignCharacterStatusToWeaponAndMovement(true);
  status.StartFightPrepareScreen = prepareScreen;
  return bot;
}

Ref<Gameplay::Character::Enemy::Enemy> FightFixture::EnemyOf(const Fighter& bot) const {
  return bot.object->GetComponent<Gameplay::Character::Enemy::Enemy>();
}

int FightFixture::SoundPlays(const std::string& sfxName) const {
  const auto& sources = Manager::AudioManager::Instance()->sfxDictionary;
  auto it = sources.find(sfxName);
  if (it == sources.end()) return 0;
  return engine::AudioOutput::Current().Count(engine::AudioEventKind::Play, it->second->clip()->name);
}

namespace {
std::vector<std::string> Shown(const std::vector<Ref<engine::RectTransform>>& pool) {
  std::vector<std::string> texts;
  for (const auto& txt : pool) {
    if (txt->owner().activeSelf()) texts.push_back(txt->GetChild(0)->GetComponent<engine::Text>()->text());
  }
  return texts;
}
}  // namespace

std::vector<std::string> FightFixture::ShownDamageTexts() const { return Shown(damageTexts_); }
std::vector<std::string> FightFixture::ShownHealTexts() const { return Shown(healTexts_); }

}  // namespace fight_fixture

/*
 * Sets up a small arena with one player and two sparring bots, on known levels, upgrades and
 * profile values. The constructor's order matters: data first, then the screens, then the arena
 * and the fighters, and last the frames that load the sounds. Tests then act on the fighters and
 * read the results through the sound counts, the shown damage and heal texts and the recorded
 * camera scales.
 */
#include "tests/game/gameplay/character/fight_fixture.h"

#include "engine/audio/audio_output.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/audio_manager.h"
#include "game/core/observer.h"
#include "game/core/signals.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "tests/support/practice/practice_data.h"
#include "tests/support/practice/practice_stage.h"

namespace fight_fixture {
namespace {

using CommonData::ConstUiName;
using engine::GameObject;
using Utils::Pattern::Observer;

// Collects the parts through the interface, so the player and the bots are handled alike. The
// fighter must be alive, since its transform is used unchecked.
Fighter FighterOf(const Gameplay::Character::ICharacterBase& fighter) {
  auto object = fighter.GetCurrentTransform()->gameObject();
  return {object, fighter.CharacterStatus(), fighter.CharacterLevelController(), fighter.VfxHelper(),
          fighter.HealthBar()};
}

}  // namespace

// Speed is passed as text because the table column is text, with values such as "+10".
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
  // The assets' body-part and sword tables dress the templates' models; the levels and upgrades
  // are the fixture's own.
  practice::LoadFighterTables();
  auto& cache = Data::CacheInGame::Instance();
  // Written after LoadFighterTables, which would otherwise put its own rows over these.
  cache.CharacterSizeByLevelUpArr.data = DefaultLevelRows();
  cache.CharacterStatusByUpgradeArr.data = {UpgradeRow(1, 20, 5, "0"), UpgradeRow(2, 40, 10, "+10")};
  auto& profile = Data::UserLocalData::Instance();
  // Comes before the assignments below, so the fixture's values have the last word over the
  // initial ones.
  profile.InitData();
  profile.PlayerName = "Hero";
  for (auto& part : profile.CurrentBodyParts) {
    part.HP = "25";
    part.Speed = "25";
  }
  Blueprint::BlueprintData::SwordCollectionClass sword;
  sword.Damage = 10;
  profile.CurrentSword = sword;
  // The registration holds a plain `this`, so the destructor must remove the same pair of object
  // and method.
  Observer::Instance().AddObserver(CommonData::ConstSignalName::ScaleCamByLevelUpSignal,
                                   {this, &FightFixture::OnScaleCam});

  // Has to run before the next line, which takes the UIManager these screens belong to.
  practice::BuildScreens();
  const auto ui = Manager::UIManager::Instance();
  inFightScreen = ui->GetUI<UI::Screen::InFight::InFightScreen>(ConstUiName::InFightScreen);
  prepareScreen = ui->GetUI<UI::Screen::TextDisplay::StartFightPrepareScreen>(ConstUiName::StartFightPrepareScreen);
  damageTexts_ = prepareScreen->damageTxtContainer->showThenDisappearTxtList;
  healTexts_ = prepareScreen->healthTxtContainer->showThenDisappearTxtList;
  BuildArena();
  BuildPlayer();
  // The bots stand 3 units to either side of the player at the origin.
  bots.push_back(MakeBot("Bot0", {3.0f, 0.0f, 0.0f}));
  bots.push_back(MakeBot("Bot1", {-3.0f, 0.0f, 0.0f}));
  // The sound effects load one per frame.
  runtime.RunFrames(20);
  // Drops what was recorded during the setup, so SoundPlays counts from zero when a test begins.
  engine::AudioOutput::Current().Clear();
}

FightFixture::~FightFixture() {
  Observer::Instance().RemoveObserver(CommonData::ConstSignalName::ScaleCamByLevelUpSignal,
                                      {this, &FightFixture::OnScaleCam});
}

void FightFixture::OnScaleCam(const std::any& data) {
  // The cast throws if the signal carries any other type. The scales are kept in the order sent.
  camScales_.push_back(std::any_cast<Signals::ScaleCamByLevelUpSignal>(data).CamScale);
}

void FightFixture::BuildArena() {
  auto floor = GameObject::Create("Floor");
  // The box is 1 high with its centre at -0.5, so its top lies at y = 0, where the fighters stand.
  floor->AddComponent<engine::BoxCollider>(glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(40.0f, 1.0f, 40.0f));
  auto camera = GameObject::Create("MainCamera");
  // The main camera is looked up by this tag.
  camera->set_tag(engine::Camera::kMainCameraTag);
  camera->transform().set_position({0.0f, 10.0f, -10.0f});
  camera->transform().LookAt(glm::vec3(0.0f));
  camera->AddComponent<engine::Camera>();
}

void FightFixture::BuildPlayer() {
  playerFighter = practice::SpawnPlayer(glm::vec3(0.0f));
  player = FighterOf(*playerFighter);
  locomotion = playerFighter->thirdPersonController;
  controller = playerFighter->characterController;
}

Fighter FightFixture::MakeBot(const std::string& name, const glm::vec3& position) {
  practice::SparringBot bot;
  bot.position = position;
  // The id is the number of bots added so far, so Bot0 gets 0 and Bot1 gets 1. It stays unique
  // only if the caller adds each result to `bots` before making another.
  bot.charId = static_cast<int>(bots.size());
  bot.name = name;
  bot.health = 100;
  bot.damage = 10;
  return FighterOf(*practice::SpawnSparringBot(bot));
}

engine::Ref<Gameplay::Character::Enemy::Enemy> FightFixture::EnemyOf(const Fighter& bot) const {
  return bot.object->GetComponent<Gameplay::Character::Enemy::Enemy>();
}

int FightFixture::SoundPlays(const std::string& sfxName) const {
  const auto& sources = Manager::AudioManager::Instance()->sfxDictionary;
  auto it = sources.find(sfxName);
  // An unknown name gives 0, the same as a sound that never played, so a misspelt name can make a
  // check for silence pass.
  if (it == sources.end()) return 0;
  // Plays are matched by clip name, so two effects sharing a clip would be counted together.
  return engine::AudioOutput::Current().Count(engine::AudioEventKind::Play, it->second->clip()->name);
}

namespace {
std::vector<std::string> Shown(const std::vector<engine::Ref<engine::RectTransform>>& pool) {
  std::vector<std::string> texts;
  for (const auto& txt : pool) {
    // The pool keeps its unused entries inactive, so they are skipped. The result follows the
    // order of the pool, not the order in which the texts appeared.
    if (txt->owner().activeSelf()) texts.push_back(txt->GetChild(0)->GetComponent<engine::Text>()->text());
  }
  return texts;
}
}  // namespace

std::vector<std::string> FightFixture::ShownDamageTexts() const { return Shown(damageTexts_); }
std::vector<std::string> FightFixture::ShownHealTexts() const { return Shown(healTexts_); }

}  // namespace fight_fixture

/*
 * Builds the fight scene's surroundings and gives tests the means to drive it frame by frame.
 * Prepare fills the shared tables and profile, builds the screens and attaches a counter to a
 * fixed set of signals, after which the constructor registers the scene with its maps. LoadFight
 * then opens the HUD and loads the scene, and the kill and run helpers advance the same runtime.
 * The fighters and map index live in the CacheInGame singleton, which the scene and the tests both
 * use.
 */
#include "tests/game/gameplay/arena/level/fight_scene_fixture.h"

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "game/core/audio_manager.h"
#include "game/core/observer.h"
#include "game/core/ui_manager.h"
#include "game/core/vibration_manager.h"
#include "game/data/common_data.h"
#include "game/gameplay/arena/bots/enemy.h"
#include "game/gameplay/arena/level/arena_map_template.h"
#include "game/gameplay/arena/level/fight_scene.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/status/character_status.h"
#include "tests/support/practice/practice_data.h"
#include "game/ui/fight/fight_screen_templates.h"
#include "game/ui/fight/ui_health_bar_container_screen.h"

namespace fight_scene_testing {

using CommonData::ConstSignalName;
using engine::Ref;
using Gameplay::Level::ArenaMap;
using Utils::Pattern::Observer;

namespace {

// Signals() can be asked about these topics alone, so a test that needs another must add it here.
const char* const kTopics[] = {ConstSignalName::StartSpawnPlayerAndEnemySignal, ConstSignalName::AssignPlayerSignal,
                               ConstSignalName::EndFightSignal, ConstSignalName::ContinueCountDownOnReviveSignal,
                               ConstSignalName::EnemyDeadSignal};

Ref<UI::UIBase> PlainScreen(const char* name, const Ref<engine::Transform>& parent) {
  auto object = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
  auto screen = object->AddComponent<UI::UIBase>();
  // Starts hidden, so ScreenOpen reports it as open only after something has opened it.
  object->SetActive(false);
  return screen;
}

// The kept-alive screen root: the fight screens, the health-bar screen and a plain victory
// screen under the registry, with the audio and vibration managers.
Ref<engine::GameObject> BuildScreens() {
  engine::ConstructionScope scope;
  auto root = engine::GameObject::CreateWith<engine::RectTransform>("UIRoot");
  // Loading the fight replaces the current scene, and without this the managers and screens would
  // go with it.
  engine::DontDestroyOnLoad(root);
  const auto at = root->transformRef();
  auto list = UI::Screen::FightScreens::Build(at).List();
  list.push_back(UI::HealthBar::UIHealthBarContainerScreen::Build(at));
  list.push_back(PlainScreen(CommonData::ConstUiName::VictoryScreen, at));
  root->AddComponent<Manager::UIManager>()->uiScreenAndPopupList = list;
  root->AddComponent<Manager::AudioManager>();
  root->AddComponent<Manager::VibrationManager>();
  return root;
}

}  // namespace

ArenaMap FightSceneTest::OpenMap(std::vector<glm::vec3> points) {
  ArenaMap map;
  map.name = "Open";
  map.floor = {30.0f, 30.0f};
  map.wallHeight = 3.0f;
  map.spawnPoints = std::move(points);
  return map;
}

std::vector<glm::vec3> FightSceneTest::RingPoints(int count) {
  std::vector<glm::vec3> points;
  for (int i = 0; i < count; ++i) {
    // The points split a full turn evenly and the last stops short of the first: with a count of
    // 16, i = 4 is a quarter turn, at about (0, 0, 8). At radius 8 none falls on the origin.
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    points.push_back({8.0f * std::cos(angle), 0.0f, 8.0f * std::sin(angle)});
  }
  return points;
}

FightSceneTest::FightSceneTest()
    : phone(platform::DeviceInfo::Android(26)), runtime(engine::Runtime::Options{kFrame, 0.02}) {
  Prepare();
  Gameplay::Level::FightScene::Register(runtime);
}

FightSceneTest::FightSceneTest(std::vector<ArenaMap> maps)
    : phone(platform::DeviceInfo::Android(26)), runtime(engine::Runtime::Options{kFrame, 0.02}) {
  Prepare();
  std::vector<engine::Prefab> prefabs;
  // The order of `maps` is kept, so a position in it is the index to pass to LoadFight.
  for (auto& map : maps) prefabs.push_back(Gameplay::Level::ArenaMapTemplate::Map(std::move(map)));
  Gameplay::Level::FightScene::Register(runtime, std::move(prefabs));
}

void FightSceneTest::Prepare() {
  practice::LoadFighterTables();
  practice::PrepareProfile();
  auto& names = Data::CacheInGame::Instance().FakeNameInGameList;
  // Fifteen numbered names, so a bot's name tells which entry of the list it was given.
  for (int i = 0; i < 15; ++i) names.push_back("Name" + std::to_string(i));
  screens = BuildScreens();
  for (const char* topic : kTopics) {
    auto& count = counts_[topic];
    // The observer gets the address of this heap object, and the destructor passes the same pair
    // of address and method to remove it.
    count = std::make_unique<TopicCount>();
    Observer::Instance().AddObserver(topic, {count.get(), &TopicCount::On});
  }
  runtime.RunFrames(20);  // the audio manager loads its sounds
}

FightSceneTest::~FightSceneTest() {
  // The registry holds plain pointers into counts_, so they are taken out here, before the members
  // are destroyed.
  for (auto& [topic, count] : counts_) Observer::Instance().RemoveObserver(topic, {count.get(), &TopicCount::On});
}

void FightSceneTest::TearDown() {
  if (!expectNoErrors) return;
  // An error in the log fails a test even if all its own checks passed, unless the test has
  // cleared expectNoErrors.
  for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

bool FightSceneTest::LoadFight(int mapIndex, int frames) {
  // Must be set before the scene is loaded, since the map is picked by this index.
  Data::CacheInGame::Instance().RandomMapIndex = mapIndex;
  // The opponent search opens the HUD as it loads the fight.
  Manager::UIManager::Instance()->OpenUI(CommonData::ConstUiName::InFightScreen);
  runtime.LoadScene(Gameplay::Level::FightScene::BuildIndex);
  return RunUntil([this] { return HealthBarScreenOpen(); }, frames);
}

bool FightSceneTest::ScreenOpen(const char* name) const {
  // The result is used unchecked, so `name` has to be a screen registered in BuildScreens.
  return Manager::UIManager::Instance()->GetUIByName(name)->owner().activeSelf();
}

bool FightSceneTest::HealthBarScreenOpen() const { return ScreenOpen(CommonData::ConstUiName::UIHealthBarContainerScreen); }

std::vector<Ref<Gameplay::Character::Enemy::Enemy>> FightSceneTest::Bots() const {
  std::vector<Ref<Gameplay::Character::Enemy::Enemy>> bots;
  for (const auto& fighter : Data::CacheInGame::Instance().CharacterBaseInFightList) {
    // Every entry is cast to a bot: the list is expected to hold the bots and not the player.
    bots.push_back(fighter.As<Gameplay::Character::Enemy::Enemy>());
  }
  return bots;
}

Ref<Gameplay::Character::Player::Player> FightSceneTest::ThePlayer() const {
  return Gameplay::Character::Player::Player::Instance();
}

void FightSceneTest::Kill(const Ref<Gameplay::Character::Enemy::Enemy>& bot) {
  bot->DisableAllProperties();
  // The death destroys the bot at the end of the frame, so this step completes it before the
  // caller goes on.
  runtime.Step();
}

void FightSceneTest::KillBots(std::size_t from, std::size_t to) {
  // One copy of the list serves the whole loop, so the indices cannot shift as bots die. `to` must
  // not exceed its size.
  const auto bots = Bots();
  for (std::size_t i = from; i < to; ++i) Kill(bots[i]);
}

void FightSceneTest::KillPlayer() {
  auto player = ThePlayer();
  // Damage equal to the full health leaves none, the state a fatal hit would leave. It is set
  // before the death runs.
  player->characterStatus->MinusHealth = player->characterStatus->Health;
  player->DisableAllProperties();
  runtime.Step();
}

void FightSceneTest::RunFor(double seconds) {
  // Summed frame times can land a hair below the target. The small tolerance keeps that from
  // costing an extra frame, so 0.1 s stays 6 frames.
  const double until = runtime.time().time + seconds - 1e-9;
  while (runtime.time().time < until) runtime.Step();
}

int FightSceneTest::LogCount(const std::string& text) const {
  int count = 0;
  // Compares the whole line, not a part of it, and counts lines of any level.
  for (const auto& line : log.lines()) count += line.text == text ? 1 : 0;
  return count;
}

int FightSceneTest::Signals(const std::string& topic) const { return counts_.at(topic)->count; }

}  // namespace fight_scene_testing

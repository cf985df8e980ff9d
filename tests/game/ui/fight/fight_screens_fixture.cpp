/*
 * Builds the screen root that the fight UI tests run on and gives them a few ways to drive and
 * observe it. SetUp assembles the fight screens, a plain home screen, the unlock screen and the
 * stat panel under one kept-alive root and hands them to the UI manager as one list. The services
 * come next, then their first loads and some start-up frames. Topic counters are created on demand
 * and stay subscribed until the fixture goes.
 */
#include "tests/game/ui/fight/fight_screens_fixture.h"

#include "engine/audio/audio_output.h"
#include "engine/ui/rect_transform.h"
#include "game/core/audio_manager.h"
#include "game/core/observer.h"
#include "game/core/ui_manager.h"
#include "game/core/vibration_manager.h"
#include "game/data/common_data.h"
#include "tests/support/practice/practice_data.h"
#include "game/ui/fight/fight_screen_templates.h"
#include "game/ui/lobby/unlock_reward/unlock_item_screen_templates.h"

namespace fight_screens_testing {
namespace {

using CommonData::ConstUiName;
using engine::GameObject;
using engine::Ref;

constexpr int kStartUpFrames = 20;
constexpr int kLobbyScene = 2;

// The object starts inactive, so Open() reports false for it until something shows it.
Ref<UI::UIBase> PlainScreen(const char* name, const Ref<engine::Transform>& parent) {
  auto object = GameObject::CreateWith<engine::RectTransform>(name, parent);
  auto screen = object->AddComponent<UI::UIBase>();
  object->SetActive(false);
  return screen;
}

}  // namespace

TopicCounter::TopicCounter(std::string topic) : topic_(std::move(topic)) {
  // The observer is given this object's address, so the counter must stay where it is; the
  // destructor passes the same pair to unsubscribe.
  Utils::Pattern::Observer::Instance().AddObserver(topic_, {this, &TopicCounter::On});
}

TopicCounter::~TopicCounter() { Utils::Pattern::Observer::Instance().RemoveObserver(topic_, {this, &TopicCounter::On}); }

void TopicCounter::On(const std::any& /*data*/) { ++count; }

FightScreensTest::FightScreensTest() {
  practice::LoadFighterTables();
  practice::PrepareProfile();
}

// This body runs before the members and the base fixture are destroyed, so the counters
// unsubscribe first.
FightScreensTest::~FightScreensTest() { counters_.clear(); }

void FightScreensTest::SetUp() {
  runtime.RegisterScene(kLobbyScene, "Lobby", [](engine::Scene&) {});
  {
    engine::ConstructionScope scope;
    root = GameObject::CreateWith<engine::RectTransform>("UIRoot");
    engine::DontDestroyOnLoad(root);
    const auto at = root->transformRef();
    auto panel = GameObject::CreateWith<engine::RectTransform>(ConstUiName::FighterStatusUI, at);
    statPanel = panel->AddComponent<UI::Screen::AnimalMix::FighterStatusUI>();
    const auto screens = UI::Screen::FightScreens::Build(at, statPanel);
    inFight = screens.inFight;
    prepare = screens.startFightPrepare;
    controls = screens.characterControl;
    revive = screens.revive;
    loading = screens.loadingToLobby;
    victory = screens.victory;
    search = screens.searchingOpponent;
    auto list = screens.List();
    list.push_back(PlainScreen(ConstUiName::HomeScreen, at));
    list.push_back(UI::Screen::UnlockRewardScreen::UnlockItemScreenTemplates::BuildScreen(at));
    list.push_back(statPanel);
    root->AddComponent<Manager::UIManager>()->uiScreenAndPopupList = list;
    root->AddComponent<Manager::AudioManager>();
    root->AddComponent<Manager::VibrationManager>();
  }
  CreateServices();
  InitAndRoute();
  RunFirstLoads();
  runtime.RunFrames(kStartUpFrames);
  // Sounds played during start-up are dropped here, so Plays() counts from the start of the test.
  engine::AudioOutput::Current().Clear();
}

bool FightScreensTest::Open(const std::string& screen) const {
  return Manager::UIManager::Instance()->GetUIByName(screen)->owner().activeSelf();
}

int FightScreensTest::Plays(const std::string& sound) {
  return engine::AudioOutput::Current().Count(engine::AudioEventKind::Play, sound);
}

int& FightScreensTest::Count(const std::string& topic) {
  auto& counter = counters_[topic];
  // A topic is subscribed once. Asking again returns the running count without resetting it, and
  // the reference stays good because the counter lives on the heap, not in the map node.
  if (!counter) counter = std::make_unique<TopicCounter>(topic);
  return counter->count;
}

void FightScreensTest::RewardedReady() {
  if (!sdk->slot(platform::AdFormat::Rewarded).ready) sdk->LoadSucceeds(platform::AdFormat::Rewarded);
}

// With zero rewards the ad is closed unrewarded. The three frames at the end cover the two that
// the payout takes.
void FightScreensTest::WatchRewarded(int rewards) {
  sdk->Display(platform::AdFormat::Rewarded);
  for (int i = 0; i < rewards; ++i) sdk->GrantReward();
  sdk->Hide(platform::AdFormat::Rewarded);
  runtime.RunFrames(3);
}

}  // namespace fight_screens_testing

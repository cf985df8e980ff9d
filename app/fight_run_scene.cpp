#include "app/fight_run_scene.h"

#include <iostream>
#include <memory>

#include "app/autopilot/fight_autopilot.h"
#include "app/fight_account.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/audio_manager.h"
#include "game/core/observer.h"
#include "game/core/random_util.h"
#include "game/core/ui_manager.h"
#include "game/core/vibration_manager.h"
#include "game/data/blueprint_loader.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/arena/level/arena_map.h"
#include "game/gameplay/arena/level/arena_map_template.h"
#include "game/gameplay/arena/level/fight_scene.h"
#include "game/ui/fight/fight_screen_templates.h"
#include "game/ui/fight/ui_health_bar_container_screen.h"

namespace app {

namespace {

using CommonData::ConstUiName;
using engine::GameObject;
using engine::Ref;

// The screens the fight calls, kept alive across the load of the fight scene. The victory screen
// is a plain one: the run ends before it would show.
void BuildScreens() {
  engine::ConstructionScope scope;
  auto root = GameObject::CreateWith<engine::RectTransform>("UIRoot");
  root->AddComponent<engine::Canvas>();
  engine::DontDestroyOnLoad(root);
  const auto at = root->transformRef();
  auto screens = UI::Screen::FightScreens::Build(at).List();
  screens.push_back(UI::HealthBar::UIHealthBarContainerScreen::Build(at));
  auto victory = GameObject::CreateWith<engine::RectTransform>(ConstUiName::VictoryScreen, at);
  screens.push_back(victory->AddComponent<UI::UIBase>());
  victory->SetActive(false);
  root->AddComponent<Manager::UIManager>()->uiScreenAndPopupList = screens;
  root->AddComponent<Manager::AudioManager>();
  root->AddComponent<Manager::VibrationManager>();
}

// Reads the tables as the boot does, then sets up what the lobby and the opponent search leave
// for a fight: the profile, the bots' names, the map; then it opens the HUD, loads the fight and,
// once the bars are up, starts the countdown. Each frame it lets the autopilot play and the account tell.
class FightRunner : public engine::Component {
 public:
  FightRunSetup setup;

 protected:
  void Start() override {
    engine::DontDestroyOnLoad(gameObject());
    gameObject()->AddComponent<Blueprint::BlueprintLoader>();
  }

  // A first-run profile with the first sword equipped, as the sword collection leaves it.
  static void PrepareProfile() {
    auto& profile = Data::UserLocalData::Instance();
    profile.InitData();
    const auto& swords = Data::CacheInGame::Instance().SwordCollectionArr.data;
    if (!swords.empty()) profile.EquipSword(swords.front());
  }

  void LoadFight() {
    PrepareProfile();
    auto& cache = Data::CacheInGame::Instance();
    cache.FakeNameInGameList.clear();
    for (const auto& row : cache.FakeNameArr.data) cache.FakeNameInGameList.push_back(row.Name);
    Utils::RandomUtil::Shuffle(cache.FakeNameInGameList);
    // More bots than the name table holds are numbered.
    const auto& c = setup.counts;
    for (int i = static_cast<int>(cache.FakeNameInGameList.size()); i < c.stronger + c.equal + c.weaker; ++i) {
      cache.FakeNameInGameList.push_back("Bot" + std::to_string(i));
    }
    auto& runtime = engine::Runtime::Current();
    if (setup.maps.empty()) setup.maps = Gameplay::Level::ArenaMaps::LoadShipped();
    cache.RandomMapIndex = engine::Random::Range(0, static_cast<int>(setup.maps.size()));
    if (setup.autopilot) {
      autopilot_ = std::make_unique<FightAutopilot>(static_cast<std::uint64_t>(engine::Random::Range(0, 1 << 30)));
    }
    account_ = std::make_unique<FightAccount>(setup.account);

    BuildScreens();
    std::vector<engine::Prefab> maps;
    for (auto& map : setup.maps) maps.push_back(Gameplay::Level::ArenaMapTemplate::Map(std::move(map)));
    Gameplay::Level::FightScene::Register(runtime, std::move(maps), setup.counts);
    account_->Say("map " + std::to_string(cache.RandomMapIndex) + "; the fight loads");
    Manager::UIManager::Instance()->OpenUI(ConstUiName::InFightScreen);
    runtime.LoadScene(Gameplay::Level::FightScene::BuildIndex);
  }

  void Update() override {
    if (!fightLoaded_) {
      if (!Data::CacheInGame::Instance().TablesRead) return;
      fightLoaded_ = true;
      LoadFight();
    }
    if (!countdownStarted_ && Data::CacheInGame::Instance().CurrentSpawnEnemyPointOfLevel &&
        Manager::UIManager::Instance()->GetUIByName(ConstUiName::UIHealthBarContainerScreen)->owner().activeSelf()) {
      countdownStarted_ = true;
      account_->Say("every fighter is placed; READY?");
      Utils::Pattern::Observer::Instance().Notify(CommonData::ConstSignalName::PrepareFightSignal);
    }
    if (autopilot_ && !account_->ended()) autopilot_->Update();
  }

  void LateUpdate() override {
    if (account_) account_->Update();
  }

  void OnDestroy() override {
    autopilot_.reset();
    account_.reset();
  }

 private:
  std::unique_ptr<FightAutopilot> autopilot_;
  std::unique_ptr<FightAccount> account_;
  bool fightLoaded_ = false;
  bool countdownStarted_ = false;
};

}  // namespace

void RegisterFightRunScene(engine::Runtime& runtime, int buildIndex) {
  RegisterFightRunScene(runtime, buildIndex, FightRunSetup{.account = &std::cout});
}

void RegisterFightRunScene(engine::Runtime& runtime, int buildIndex, FightRunSetup setup) {
  runtime.RegisterScene(buildIndex, "FightRun", [setup = std::move(setup)](engine::Scene&) {
    GameObject::Create("FightRunner")->AddComponent<FightRunner>()->setup = setup;
  });
}

}  // namespace app

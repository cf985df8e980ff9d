#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/settings.h"
#include "game/core/audio_manager.h"
#include "game/core/observer.h"
#include "game/core/ui_manager.h"
#include "game/data/atlas_loader.h"
#include "game/data/blueprint_loader.h"
#include "game/data/cache_in_game.h"
#include "game/data/local_data_loader.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/player/player_templates.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/gameplay/character/weapons/weapon_equip_controller.h"
#include "engine/ui/rect_transform.h"
#include "game/services/max_manager.h"
#include "game/ui/lobby/camera/lobby_camera_templates.h"
#include "game/ui/lobby/lobby_screens.h"
#include "platform/ads/mediation_sdk.h"

namespace lobby_testing {

// The lobby as the game puts it together: the ad manager over the SDK stand-in, the table loader
// over the shipped tables, the kept-alive screen root (registry, audio manager, every lobby
// screen), then the lobby scene (model, camera, atlases). A test may change the profile or the
// tables in between.
class LobbyFixture : public ::testing::Test {
 protected:
  LobbyFixture() {
    ads = engine::GameObject::Create("Services")->AddComponent<MAX_Manager>();
    ads->isRemoveAds = true;
    ads->rewardedID = "rewarded-unit";
    engine::GameObject::Create("Profile")->AddComponent<Data::LocalDataLoader>();
    engine::GameObject::Create("Tables")->AddComponent<Blueprint::BlueprintLoader>();
    runtime.Step();
    ads->Init();
    sdk->FinishInitialization();
    runtime.RunFrames(8);
  }

  // The screen root as the loading scene makes it.
  void BuildRoot() {
    engine::ConstructionScope scope;
    root = engine::GameObject::Create("UIRoot");
    root->AddComponent<Manager::AudioManager>();
    lobby = UI::Screen::LobbyScreens::Build(root->transformRef());
    root->AddComponent<Manager::UIManager>()->uiScreenAndPopupList = lobby.Screens();
  }
  // The lobby scene: the display model, the lobby camera, the atlases.
  void LoadLobbyScene() {
    player = engine::Instantiate(Gameplay::Character::Player::PlayerTemplates::Lobby())
                 ->GetComponent<Gameplay::Character::Player::Player>();
    camera = UI::CameraHelper::LobbyCameraTemplates::Build(player);
    Data::AtlasLoader::Instance().PrepareAtlas();
  }
  // Both, then the frames until the home screen is open and its buttons have started.
  void StartLobby() {
    BuildRoot();
    LoadLobbyScene();
    runtime.RunFrames(5);
  }

  // Opens a collection screen from the home screen and lets it build all its cards.
  void OpenAndBuild(const engine::Ref<engine::Button>& openButton, std::size_t rows) {
    openButton->Click();
    for (std::size_t i = 0; i < rows + 2; ++i) runtime.Step();
  }

  // A rewarded ad is loaded and ready to show.
  void AdReady() {
    runtime.RunSeconds(2.0);
    if (!sdk->slot(platform::AdFormat::Rewarded).ready) sdk->LoadSucceeds(platform::AdFormat::Rewarded);
  }
  // The ad asked for is watched to its end and pays.
  void WatchAd() {
    sdk->Display(platform::AdFormat::Rewarded);
    sdk->GrantReward();
    sdk->Hide(platform::AdFormat::Rewarded);
    runtime.RunFrames(3);
  }

  template <class T>
  std::vector<engine::Ref<T>> Under(const engine::Ref<engine::Transform>& parent) const {
    std::vector<engine::Ref<T>> found;
    for (int i = 0; i < parent->childCount(); ++i) {
      if (auto component = parent->GetChild(i)->gameObject()->template GetComponent<T>()) found.push_back(component);
    }
    return found;
  }

  engine::Runtime runtime;
  engine::ScopedSettingsStore settings{std::make_shared<engine::MemorySettingsStore>()};
  platform::ScopedMediationSdk sdk;
  Data::UserLocalData& profile = Data::UserLocalData::Instance();
  Data::CacheInGame& cache = Data::CacheInGame::Instance();
  engine::Ref<MAX_Manager> ads;
  engine::Ref<engine::GameObject> root;
  UI::Screen::LobbyScreens lobby;
  engine::Ref<Gameplay::Character::Player::Player> player;
  engine::Ref<UI::CameraHelper::CameraHelperOnChangeScreen> camera;
};

}  // namespace lobby_testing

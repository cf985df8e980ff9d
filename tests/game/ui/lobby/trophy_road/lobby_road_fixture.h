#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/settings.h"
#include "game/core/ui_manager.h"
#include "game/data/atlas_loader.h"
#include "game/data/cache_in_game.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/player/player_templates.h"
#include "game/ui/lobby/animal_mix/fighter_status_ui.h"
#include "game/ui/lobby/trophy_road/trophy_road_templates.h"
#include "game/ui/lobby/unlock_reward/unlock_item_screen_templates.h"
#include "tests/game/ui/lobby/shipped_lobby_tables.h"

namespace trophy_road_testing {

// The lobby as a claim meets it: the shipped tables and atlases, the lobby's fighter, the home
// screen with the trophy-road button, the road, the stat panel and the unlock item screen in
// the screen registry. Tests may replace the ranking table before Build.
class LobbyRoadFixture : public ::testing::Test {
 protected:
  LobbyRoadFixture() {
    lobby_testing::PrepareShippedLobby();
    Data::AtlasLoader::Instance().PrepareAtlas();
  }

  void Build(int trophyPoints) {
    profile.TrophyPoint = trophyPoints;
    {
      engine::ConstructionScope scope;
      player = engine::Instantiate(Gameplay::Character::Player::PlayerTemplates::Lobby())
                   ->GetComponent<Gameplay::Character::Player::Player>();
      root = engine::GameObject::Create("UIRoot");
      auto homeObject = engine::GameObject::Create("HomeScreen", root->transformRef());
      auto home = homeObject->AddComponent<UI::UIBase>();
      button = UI::Screen::TrophyRoad::TrophyRoadTemplates::BuildButton(homeObject->transformRef());
      road = UI::Screen::TrophyRoad::TrophyRoadTemplates::BuildScreen(root->transformRef(), button);
      unlockScreen = UI::Screen::UnlockRewardScreen::UnlockItemScreenTemplates::BuildScreen(root->transformRef());
      panel = StatPanel(root->transformRef());
      root->AddComponent<Manager::UIManager>()->uiScreenAndPopupList = {home, road, unlockScreen, panel};
    }
    runtime.Step();
    player->characterStatus->UpdateStatusByAll();
    button->openBtn->Click();  // the road opens over the home screen
  }

  static engine::Ref<UI::Screen::AnimalMix::FighterStatusUI> StatPanel(const engine::Ref<engine::Transform>& parent) {
    auto object = engine::GameObject::Create("FighterStatusUI", parent);
    auto stat = object->AddComponent<UI::Screen::AnimalMix::FighterStatusUI>();
    for (auto* bar : {&stat->hpBar, &stat->attackBar, &stat->speedBar}) {
      *bar = engine::GameObject::Create("Bar", object->transformRef())->AddComponent<engine::Image>();
    }
    for (auto* text : {&stat->hpTxt, &stat->attackTxt, &stat->speedTxt}) {
      *text = engine::GameObject::Create("Txt", object->transformRef())->AddComponent<engine::Text>();
    }
    return stat;
  }

  UI::Screen::TrophyRoad::Milestone& At(std::size_t index) const { return *road->listMilestones.at(index); }
  // Claims a milestone on the open road, lets a chest open, and closes the unlock screen by OK.
  bool Claim(std::size_t index) {
    if (!At(index).btnReward->Click()) return false;
    runtime.RunSeconds(1.6);
    return unlockScreen->btnOk->Click();
  }
  static std::string SpriteName(const engine::Ref<engine::Image>& image) {
    return image->sprite() ? image->sprite()->name : "<none>";
  }

  engine::Runtime runtime;
  engine::ScopedSettingsStore settings{std::make_shared<engine::MemorySettingsStore>()};
  Data::UserLocalData& profile = Data::UserLocalData::Instance();
  engine::Ref<Gameplay::Character::Player::Player> player;
  engine::Ref<engine::GameObject> root;
  engine::Ref<UI::Screen::TrophyRoad::TrophyRoadButton> button;
  engine::Ref<UI::Screen::TrophyRoad::TrophyRoadScreen> road;
  engine::Ref<UI::Screen::UnlockRewardScreen::UnlockItemScreen> unlockScreen;
  engine::Ref<UI::Screen::AnimalMix::FighterStatusUI> panel;
};

}  // namespace trophy_road_testing

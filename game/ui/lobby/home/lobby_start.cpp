#include "game/ui/lobby/home/lobby_start.h"

#include "game/core/ui_manager.h"
#include "game/data/atlas_loader.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"

namespace UI::Screen::Home {

namespace {

using CommonData::ConstUiName;

}  // namespace

void LobbyStart::Start() { StartCoroutine(StartWhenReady()); }

engine::Routine LobbyStart::StartWhenReady() {
  co_await engine::WaitUntil(
      [] { return Data::CacheInGame::Instance().TablesRead && Data::AtlasLoader::Instance().Prepared(); });
  auto ui = Manager::UIManager::Instance();
  // The road builds at its start, in the next frame, and hides itself; the home screen's road
  // button then reads the progress it leaves.
  ui->GetUIByName(ConstUiName::TrophyRoadScreen)->owner().SetActive(true);
  co_await engine::NextFrame();
  ui->OpenUI(ConstUiName::FighterStatusUI);
  ui->OpenUI(ConstUiName::HomeScreen);
}

}  // namespace UI::Screen::Home

/*
 * Turns a press into the next map index and a change of screens; the index travels through the
 * shared cache, from which the search screen copies it when shown.
 */
#include "game/ui/fight/searching_opponent/start_battle_button.h"

#include <algorithm>

#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/ui/lobby/popup/bind_click.h"

namespace UI::Screen::SearchingOpponent {

void StartBattleButton::Awake() { UI::Popup::BindClick(openBtn, *this, [this] { OnStartBattleBtn(); }); }

void StartBattleButton::OnEnable() {
  if (moneyLayer) moneyLayer->SetActive(true);
}

void StartBattleButton::OnStartBattleBtn() {
  auto& cache = Data::CacheInGame::Instance();
  int next = cache.tempMapIndex + 1;
  // From 5 comes 6; from 6 comes 7, which is past the last index and becomes 0. The clamp covers a
  // negative start: -5 gives -4, then 0.
  if (next > MapCount - 1) next = 0;
  // Stored before OpenUI below, because the search screen reads it on being enabled.
  cache.tempMapIndex = std::clamp(next, 0, MapCount - 1);
  if (moneyLayer) moneyLayer->SetActive(false);
  auto ui = Manager::UIManager::Instance();
  ui->CloseUI(CommonData::ConstUiName::HomeScreen);
  ui->OpenUI(CommonData::ConstUiName::SearchingOpponentScreen);
}

void StartBattleButton::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(openBtn);
  map.Remap(moneyLayer);
}

}  // namespace UI::Screen::SearchingOpponent

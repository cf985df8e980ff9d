/*
 * Stages the search as one async flow started on each showing: deal the names into the shared
 * cache, start the scene load, reveal the names, then hand over to the fight. RandomConnecting
 * reads the list that AssignFakeName fills, so dealing has to be complete before revealing begins.
 * The load and the reveal run side by side; isLoadDone is set by the reveal, not by the load, and
 * the flow waits for both.
 */
#include "game/ui/fight/searching_opponent/searching_opponent_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "game/core/observer.h"
#include "game/core/random_util.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"

namespace UI::Screen::SearchingOpponent {
namespace {

using Data::CacheInGame;

int NameCount() { return static_cast<int>(CacheInGame::Instance().FakeNameArr.data.size()); }

}  // namespace

void SearchingOpponentScreen::InitRandomConnectingId() {
  for (std::size_t i = 0; i < connectingTxt.size(); ++i) randomConnectingId.push_back(static_cast<int>(i));
}

engine::Task<> SearchingOpponentScreen::LoadFightScene() {
  auto& cache = CacheInGame::Instance();
  cache.RandomMapIndex = cache.tempMapIndex;
  // at() throws for an index without a picture instead of reading past the vector.
  mapImage->set_sprite(mapSprites.at(static_cast<std::size_t>(cache.RandomMapIndex)));
  mapImage->SetNativeSize();

  isLoadDone = false;
  // AssignFakeName only appends, so the list is emptied first. With 10 names, a second deal on top
  // of the first would make 20, and the wait for exactly 10 would not end.
  cache.FakeNameInGameList.clear();
  AssignFakeName();
  co_await engine::Async::WaitUntil([&cache] { return static_cast<int>(cache.FakeNameInGameList.size()) == NameCount(); });

  const auto load = engine::Runtime::Current().LoadSceneAsync(FightSceneIndex, engine::LoadSceneMode::Single);
  playerNameTxt->set_text(Data::UserLocalData::Instance().PlayerName);
  RandomConnecting().Forget();
  co_await engine::Async::WaitUntil([this, load] { return load->isDone() && isLoadDone; });

  owner().SetActive(false);
  Manager::UIManager::Instance()->OpenUI(CommonData::ConstUiName::InFightScreen);
  // Gives a listener that registers while the fight screen is being opened until the end of the
  // frame to do so before the signal goes out.
  co_await engine::Async::WaitForEndOfFrame();
  Utils::Pattern::Observer::Instance().Notify(CommonData::ConstSignalName::PrepareFightSignal);
  Data::UserLocalData::Instance().NeverInABattle = false;
}

void SearchingOpponentScreen::AssignFakeName() {
  randomNameId.clear();
  ResetAllConnection();
  auto& cache = CacheInGame::Instance();
  const int rows = NameCount();
  for (int i = 0; i < rows; ++i) {
    const int index = GetRandomNameId();
    // Each index drawn joins the excluded values before the next draw: after 4 and 1, the third
    // draw leaves out both.
    randomNameId.push_back(index);
    cache.FakeNameInGameList.push_back(cache.FakeNameArr.data[static_cast<std::size_t>(index)].Name);
  }
}

int SearchingOpponentScreen::GetRandomNameId() {
  return Utils::RandomUtil::GetRandomValueExceptValues(randomNameId, 0, NameCount());
}

void SearchingOpponentScreen::ResetAllConnection() {
  for (std::size_t i = 0; i < opponentTxt.size(); ++i) {
    opponentTxt[i]->owner().SetActive(false);
    if (i < connectingTxt.size()) connectingTxt[i]->SetActive(true);
  }
}

engine::Task<> SearchingOpponentScreen::RandomConnecting() {
  ResetAllConnection();
  Utils::RandomUtil::Shuffle(randomConnectingId);
  const auto& names = CacheInGame::Instance().FakeNameInGameList;
  // With 8 slots and 5 names, 5 slots are revealed and the other 3 keep their placeholder.
  const std::size_t reveals = std::min({opponentTxt.size(), randomConnectingId.size(), names.size()});
  for (std::size_t i = 0; i < reveals; ++i) {
    const auto slot = static_cast<std::size_t>(randomConnectingId[i]);
    connectingTxt[slot]->SetActive(false);
    opponentTxt[slot]->set_text(names[i]);
    opponentTxt[slot]->owner().SetActive(true);
    const float pause = engine::Random::Range(0.0f, MaxRevealPauseSeconds);
    // Seconds become whole milliseconds: 0.1234 gives 123. The last reveal is followed by a pause
    // too, so the flag below is set only after it.
    co_await engine::Async::Delay(static_cast<int>(engine::math::RoundHalfToEven(pause * 1000.0f)));
  }
  isLoadDone = true;
}

void SearchingOpponentScreen::RemapReferences(const engine::ReferenceMap& map) {
  UIBase::RemapReferences(map);
  map.Remap(playerNameTxt);
  map.Remap(opponentTxt);
  map.Remap(connectingTxt);
  map.Remap(mapImage);
}

}  // namespace UI::Screen::SearchingOpponent

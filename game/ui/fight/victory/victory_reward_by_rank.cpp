/*
 * Pays the player for the place reached in a fight and can then pay the same again. The first step
 * looks up the row for the rank, fixes the money multiplier and credits each slot, noting in
 * rewardValue what was really paid. The doubling step works from those noted amounts, so it has to
 * come after the first. It ends by opening the loading screen to the lobby in place of the victory
 * screen.
 */
#include "game/ui/fight/victory/victory_reward_by_rank.h"

#include <algorithm>
#include <string>

#include "engine/tween/tweens.h"
#include "game/core/observer.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"

namespace UI::Screen::Victory {
namespace {

using CommonData::ConstUiName;

void LeaveForTheLobby() {
  Manager::UIManager::Instance()->OpenUI(ConstUiName::LoadingToLobbyScreen, ConstUiName::VictoryScreen);
}

}  // namespace

void VictoryRewardByRank::Record(int slot, float paid) { rewardValue[static_cast<std::size_t>(slot)] = paid; }

void VictoryRewardByRank::HideSlot(int slot) { itemRewardObjList[static_cast<std::size_t>(slot)]->SetActive(false); }

void VictoryRewardByRank::ShowSlot(int slot, int paid) {
  itemRewardObjList[static_cast<std::size_t>(slot)]->SetActive(true);
  rewardAmountTxtList[static_cast<std::size_t>(slot)]->set_text("+" + std::to_string(paid));
}

void VictoryRewardByRank::ShowAndEarnRewardByRank(int rankIndex) {
  auto& cache = Data::CacheInGame::Instance();
  const auto& rows = cache.InGameRankRewardArray.data;
  // Both tests must pass: with 10 rows, rank 12 is beyond the table, while rank 5 still needs a
  // row that carries that number.
  const bool withinTable = static_cast<int>(rows.size()) >= rankIndex;
  const auto row = std::find_if(rows.begin(), rows.end(), [rankIndex](const auto& r) { return r.Rank == rankIndex; });
  // Beyond the table, or a place the table has no row for.
  if (!withinTable || row == rows.end()) {
    // Zeros are recorded as well as hidden, so DoubleTheReward finds nothing to pay and leaves at
    // once.
    for (int slot : {TrophySlot, CoinSlot, DiamondSlot}) {
      Record(slot, 0.0f);
      HideSlot(slot);
    }
    return;
  }
  for (const auto& slot : itemRewardObjList) slot->SetActive(true);
  // The step reached before this fight's trophies; below the first step nothing is multiplied.
  const auto* ranking = cache.GetPlayerRankingClassByTrophyPoint();
  // Fixed before ShowAndEarnTrophy raises the trophy points, so a step gained by this fight can't
  // change its own coins and diamonds.
  multiplierInGameReward = ranking ? ranking->MultiplierInGameReward : 1.0f;
  const auto paid = *row;
  ShowAndEarnTrophy(paid.TrophyPoint);
  ShowAndEarnCoin(paid.Coin);
  ShowAndEarnDiamond(paid.Diamond);
}

// Trophies are paid as the table gives them, without the multiplier that money gets.
void VictoryRewardByRank::ShowAndEarnTrophy(int amount) {
  Record(TrophySlot, static_cast<float>(amount));
  if (amount == 0) {
    HideSlot(TrophySlot);
    return;
  }
  ShowSlot(TrophySlot, amount);
  Data::UserLocalData::Instance().TrophyPoint += amount;
}

void VictoryRewardByRank::ShowAndEarnCoin(int amount) {
  ShowAndEarnMoney(CoinSlot, amount, Data::UserLocalData::Instance().CoinArchived);
}

void VictoryRewardByRank::ShowAndEarnDiamond(int amount) {
  ShowAndEarnMoney(DiamondSlot, amount, Data::UserLocalData::Instance().DiamondArchived);
}

// Writes through userMoney straight into the profile and relies on the multiplier set earlier in
// ShowAndEarnRewardByRank.
void VictoryRewardByRank::ShowAndEarnMoney(int slot, int amount, int& userMoney) {
  if (amount == 0) {
    Record(slot, 0.0f);
    HideSlot(slot);
    return;
  }
  // The cast drops the fraction: 25 at a multiplier of 1.5 gives 37.5 and pays 37. The whole
  // number is what gets recorded, shown and credited, so the three agree.
  const int paid = static_cast<int>(multiplierInGameReward * static_cast<float>(amount));
  Record(slot, static_cast<float>(paid));
  ShowSlot(slot, paid);
  userMoney += paid;
  // Sent after the balance has changed, so a listener that reads the profile sees the new amount.
  Utils::Pattern::Observer::Instance().Notify(CommonData::ConstSignalName::MoneyAmountUpdateSignal);
}

engine::Routine VictoryRewardByRank::DoubleTheReward() {
  // Comparing with exact zero works because the recorded values are plain zeros or converted whole
  // numbers.
  if (std::all_of(rewardValue.begin(), rewardValue.end(), [](float value) { return value == 0.0f; })) {
    LeaveForTheLobby();
    co_return;
  }
  auto& profile = Data::UserLocalData::Instance();
  RunRewardValue(TrophySlot, DoubleCountSeconds, profile.TrophyPoint);
  RunRewardValue(CoinSlot, DoubleCountSeconds, profile.CoinArchived);
  RunRewardValue(DiamondSlot, DoubleCountSeconds, profile.DiamondArchived);
  // Keeps the victory screen up for a while so that the counting numbers can be seen before it is
  // left.
  co_await engine::Async::Delay(DoubleShowMs);
  LeaveForTheLobby();
}

// Credits the second helping at once while the text only counts towards it: 40 runs up to "+80"
// and 40 is added now. An empty slot runs from 0 to 0 and adds nothing.
void VictoryRewardByRank::RunRewardValue(int index, double runTime, int& userMoney) {
  const auto slot = static_cast<std::size_t>(index);
  const float amount = rewardValue[slot];
  const auto text = rewardAmountTxtList[slot];
  engine::TweenFloat(
      amount, 2.0f * amount, runTime,
      [this, slot, text](float value) {
        const int whole = static_cast<int>(value);
        rewardValue[slot] = static_cast<float>(whole);
        text->set_text("+" + std::to_string(whole));
      },
      Self());
  // Uses the amount read at the start, because the tween overwrites rewardValue with the running
  // number.
  userMoney += static_cast<int>(amount);
}

void VictoryRewardByRank::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(rewardAmountTxtList);
  map.Remap(itemRewardObjList);
}

}  // namespace UI::Screen::Victory

#pragma once

#include <array>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace UI::Screen::Victory {

// The three reward slots of a victory: 0 trophy points, 1 coins, 2 diamonds. A place pays the
// fight-reward table's row of that place: trophy points as they are, coins and diamonds times the
// multiplier of the player's trophy-road step reached before the fight. A slot that pays nothing
// is hidden.
class VictoryRewardByRank : public engine::Component {
 public:
  static constexpr int TrophySlot = 0;
  static constexpr int CoinSlot = 1;
  static constexpr int DiamondSlot = 2;
  static constexpr int DoubleShowMs = 1700;
  static constexpr double DoubleCountSeconds = 1.5;

  std::vector<engine::Ref<engine::Text>> rewardAmountTxtList;
  std::vector<engine::Ref<engine::GameObject>> itemRewardObjList;
  float multiplierInGameReward = 1.0f;
  // What each slot paid in the latest victory.
  std::array<float, 3> rewardValue{0.0f, 0.0f, 0.0f};

  // A place without its row in the table pays nothing and shows no slots.
  void ShowAndEarnRewardByRank(int rankIndex);
  void ShowAndEarnTrophy(int amount);
  void ShowAndEarnCoin(int amount);
  void ShowAndEarnDiamond(int amount);
  // Pays the recorded amounts again, then returns to the lobby.
  engine::Routine DoubleTheReward();
  // Pays slot `index` again into `userMoney` at once and counts its text up to twice the amount.
  void RunRewardValue(int index, double runTime, int& userMoney);

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  void Record(int slot, float paid);
  void HideSlot(int slot);
  void ShowSlot(int slot, int paid);
  // Coins and diamonds: the amount times the multiplier, in single precision, truncated.
  void ShowAndEarnMoney(int slot, int amount, int& userMoney);
};

}  // namespace UI::Screen::Victory

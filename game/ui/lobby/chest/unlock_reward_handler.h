#pragma once

#include <string>

#include "engine/resources/sprite.h"
#include "game/data/blueprint_data.h"
#include "game/ui/lobby/chest/chest_param.h"

namespace UI::Chest {

// The grants of the trophy road and of chests, and the chest draw. A body part or sword granted
// here is owned, worn by the lobby's fighter at once and counted in its status; coins and
// diamonds refresh every currency counter.
class UnlockRewardHandler {
 public:
  using AnimalMixClass = Blueprint::BlueprintData::AnimalMixClass;
  using SwordCollectionClass = Blueprint::BlueprintData::SwordCollectionClass;

  UnlockRewardHandler() = delete;

  static void UnlockCoinReward(int coin);
  static void UnlockDiamondReward(int diamond);
  static void UnlockBodyPartReward(const AnimalMixClass& animalMixClassUnlock);
  static void UnlockSwordReward(const SwordCollectionClass& swordCollectionClassUnlock, int weaponId);

  // Draws from the entries of the chest size ("Small", "Big", "Giant") and grants what is drawn;
  // the last three receive its picture, value and type. Another size draws nothing and leaves
  // them as they are.
  static void GetRandomItemFromChest(const ChestParam& chestParam, const std::string& chestType,
                                     engine::SpritePtr& rewardItemSpite, std::string& itemValue,
                                     std::string& rewardType);
  // Each entry in turn is taken with its own chance; the last one takes whatever remains. A body
  // part or sword of which nothing is left to own pays the chest's fallback coins instead.
  static void GetRandomRewardTypeByPercentage(const ItemsByChest& itemsByChest, engine::SpritePtr& rewardItemSpite,
                                              std::string& itemValue, std::string& rewardType);
};

}  // namespace UI::Chest

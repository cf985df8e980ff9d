/*
 * Draws one outcome from a chest's odds and grants it at once. The chest type picks the list,
 * rolls pick the entry, and Grant changes the profile through the Unlock methods and fills the
 * icon, value and type the caller passed by reference. A body-part or sword entry gives the first
 * item of its rarities not yet owned, in table order. Coin and diamond grants signal the money
 * counters, while item grants update the player's model and status.
 */
#include "game/ui/lobby/chest/unlock_reward_handler.h"

#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/random.h"
#include "game/core/observer.h"
#include "game/core/string_helper.h"
#include "game/data/amounts.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/gameplay/character/models/body_part_controller.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/gameplay/character/weapons/weapon_equip_controller.h"
#include "game/ui/lobby/atlas_sprite.h"
#include "game/ui/lobby/owned_items.h"

namespace UI::Chest {

namespace {

using Reward = CommonData::ConstRewardUiTrophyRoad;
using Blueprint::BlueprintData::AnimalMixClass;
using Blueprint::BlueprintData::SwordCollectionClass;

Data::UserLocalData& Profile() { return Data::UserLocalData::Instance(); }

void RefreshPlayerStatus(const Gameplay::Character::Player::Player& player) {
  if (player.characterStatus) player.characterStatus->UpdateStatusByAll();
}

// The result points into the cached table, so use it before that table changes. Null means that no
// part of this rarity is left to own, or that the table has none.
const AnimalMixClass* FirstNotOwnedBodyPart(const std::string& category) {
  for (const auto& part : Data::CacheInGame::Instance().AnimalMixArr.data) {
    if (part.Category == category && !OwnsBodyPartIcon(part.IconName)) return &part;
  }
  return nullptr;
}

// `categories` is one rarity, or two joined by ",".
const SwordCollectionClass* FirstNotOwnedSword(const std::string& categories) {
  // For "A,B" the comma is at 1, so first is "A" and second is "B". Without a comma, find gives
  // npos, substr takes the whole text and second stays empty.
  const auto comma = categories.find(',');
  const std::string first = categories.substr(0, comma);
  const std::optional<std::string> second =
      comma == std::string::npos ? std::nullopt : std::optional<std::string>(categories.substr(comma + 1));
  for (const auto& sword : Data::CacheInGame::Instance().SwordCollectionArr.data) {
    // An empty optional never equals a string, so a single rarity matches through first alone. The
    // table's order decides, not the order of the two rarities: a sword of the second rarity wins
    // if it is listed earlier.
    if ((sword.Category == first || sword.Category == second) && !OwnsSword(sword.WeaponID)) return &sword;
  }
  return nullptr;
}

// Nothing of the entry's rarities is left to own: the chest pays its fallback coins.
void GrantFallbackCoins(const ItemsByChest& itemsByChest, std::string& itemValue, std::string& rewardType) {
  // Replaces the item type that Grant had already set, so the caller is told of coins and not of
  // the item.
  rewardType = Reward::Coin;
  itemValue = std::to_string(itemsByChest.fallbackCoin);
  UnlockRewardHandler::UnlockCoinReward(itemsByChest.fallbackCoin);
}

// Outputs are written only where the outcome has something to say: coins and diamonds leave the
// sprite as it was, and a granted body part leaves itemValue as it was. A caller that reuses its
// variables must reset them first.
void Grant(const ItemByPercent& item, const ItemsByChest& itemsByChest, engine::SpritePtr& rewardItemSpite,
           std::string& itemValue, std::string& rewardType) {
  using ProjectUtils::StringHelper;
  rewardType = item.itemType;
  if (item.itemType == Reward::Coin) {
    itemValue = item.itemValue;
    UnlockRewardHandler::UnlockCoinReward(StringHelper::ConvertStringToSignedNumber(item.itemValue));
  } else if (item.itemType == Reward::Diamond) {
    itemValue = item.itemValue;
    UnlockRewardHandler::UnlockDiamondReward(StringHelper::ConvertStringToSignedNumber(item.itemValue));
  } else if (item.itemType == Reward::BodyPart) {
    const AnimalMixClass* part = FirstNotOwnedBodyPart(item.itemValue);
    if (!part) return GrantFallbackCoins(itemsByChest, itemValue, rewardType);
    rewardItemSpite = BodyPartIcon(part->IconName);
    UnlockRewardHandler::UnlockBodyPartReward(*part);
  } else if (item.itemType == Reward::Sword) {
    const SwordCollectionClass* sword = FirstNotOwnedSword(item.itemValue);
    if (!sword) return GrantFallbackCoins(itemsByChest, itemValue, rewardType);
    rewardItemSpite = SwordIcon(sword->WeaponID);
    // The entry may name two rarities, so the value reported is the rarity of the sword actually
    // given.
    itemValue = sword->Category;
    UnlockRewardHandler::UnlockSwordReward(*sword, sword->WeaponID);
  }
}

}  // namespace

void UnlockRewardHandler::UnlockCoinReward(int coin) {
  Profile().CoinArchived = Data::AddAmount(Profile().CoinArchived, coin);
  Utils::Pattern::Observer::Instance().Notify(CommonData::ConstSignalName::MoneyAmountUpdateSignal);
}

void UnlockRewardHandler::UnlockDiamondReward(int diamond) {
  Profile().DiamondArchived = Data::AddAmount(Profile().DiamondArchived, diamond);
  Utils::Pattern::Observer::Instance().Notify(CommonData::ConstSignalName::MoneyAmountUpdateSignal);
}

void UnlockRewardHandler::UnlockBodyPartReward(const AnimalMixClass& animalMixClassUnlock) {
  Profile().UnlockBodyPart(animalMixClassUnlock);
  const auto player = Gameplay::Character::Player::Player::Instance();
  // The model change compares against the part worn before, so it comes before the equip.
  if (player && player->bodyPartController) {
    player->bodyPartController->ChangeBodyPart(animalMixClassUnlock.Animal, animalMixClassUnlock.BodyPart);
  }
  // A chest has no card whose position could be passed, so this is the zero vector, as in Wear
  // when the card has no transform.
  Profile().EquipBodyPart(animalMixClassUnlock, glm::vec3(0.0f));
  // Comes last, when both the model and the profile already have the new part.
  if (player) RefreshPlayerStatus(*player);
}

void UnlockRewardHandler::UnlockSwordReward(const SwordCollectionClass& swordCollectionClassUnlock, int weaponId) {
  Profile().UnlockSword(swordCollectionClassUnlock);
  // The profile changes before the player is looked up, so the sword is owned and current even
  // when no player exists to show it.
  Profile().CurrentSword = swordCollectionClassUnlock;
  const auto player = Gameplay::Character::Player::Player::Instance();
  if (!player) return;
  if (player->weaponEquipController) player->weaponEquipController->ChangeWeapon(weaponId);
  RefreshPlayerStatus(*player);
}

void UnlockRewardHandler::GetRandomItemFromChest(const ChestParam& chestParam, const std::string& chestType,
                                                 engine::SpritePtr& rewardItemSpite, std::string& itemValue,
                                                 std::string& rewardType) {
  const auto index = ChestSizeIndex(chestType);
  // An unknown chest type, or a size without an entry in the odds, grants nothing and leaves the
  // outputs untouched.
  if (!index || *index >= chestParam.itemsByChests.size()) return;
  GetRandomRewardTypeByPercentage(chestParam.itemsByChests[*index], rewardItemSpite, itemValue, rewardType);
}

void UnlockRewardHandler::GetRandomRewardTypeByPercentage(const ItemsByChest& itemsByChest,
                                                          engine::SpritePtr& rewardItemSpite, std::string& itemValue,
                                                          std::string& rewardType) {
  const auto& items = itemsByChest.itemByPercents;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Each entry gets a fresh roll, so its percentage is a chance among the draws that reach it,
    // not a share of the whole. With entries of 50, 50 and 10, the first is taken about 50% of the
    // time, the second about 25%, and the last gets the remaining 25%.
    const float roll = engine::Random::Range(0.0f, 100.0f);
    // The last entry is taken whatever its roll, so a list that is not empty always gives an
    // outcome; an empty one gives none.
    if (roll <= static_cast<float>(items[i].meetPercent) || i + 1 == items.size()) {
      Grant(items[i], itemsByChest, rewardItemSpite, itemValue, rewardType);
      return;
    }
  }
}

}  // namespace UI::Chest

#pragma once

#include <string>
#include <vector>

#include "engine/storage/json_record.h"

// The records of the seven data tables and their holders. Fields are named exactly as the table
// columns (the binding is by name, so a table's column order is free). Text fields with nothing
// in them are the empty text; numbers default to 0.
namespace Blueprint::BlueprintData {

// One body part. Also stored whole in the saved profile.
struct AnimalMixClass {
  std::string BodyPart;  // slot: "Head", "Arm", "Leg", "Wing", "Tail" or "Body"
  std::string Category;  // rarity
  std::string Animal;    // "base" is the plain human part of the slot
  std::string HP;        // signed whole numbers in text, read where they are used
  std::string Damage;
  std::string Speed;
  std::string IconName;  // sprite in the body-part icon atlas; the trophy road names parts by it
  std::string UnlockCondition;
  int UnlockAmount = 0;

  friend bool operator==(const AnimalMixClass&, const AnimalMixClass&) = default;

  static constexpr auto kFields = engine::json::Fields(
      engine::json::Field("BodyPart", &AnimalMixClass::BodyPart),
      engine::json::Field("Category", &AnimalMixClass::Category),
      engine::json::Field("Animal", &AnimalMixClass::Animal), engine::json::Field("HP", &AnimalMixClass::HP),
      engine::json::Field("Damage", &AnimalMixClass::Damage), engine::json::Field("Speed", &AnimalMixClass::Speed),
      engine::json::Field("IconName", &AnimalMixClass::IconName),
      engine::json::Field("UnlockCondition", &AnimalMixClass::UnlockCondition),
      engine::json::Field("UnlockAmount", &AnimalMixClass::UnlockAmount));
};

// One in-fight level, in ascending order.
struct CharacterSizeByLevelUpClass {
  int Level = 0;
  int ExpNeed = 0;  // experience of the fight at which the level is reached
  int PlusHP = 0;
  float Scale = 0.0f;

  friend bool operator==(const CharacterSizeByLevelUpClass&, const CharacterSizeByLevelUpClass&) = default;

  static constexpr auto kFields = engine::json::Fields(
      engine::json::Field("Level", &CharacterSizeByLevelUpClass::Level),
      engine::json::Field("ExpNeed", &CharacterSizeByLevelUpClass::ExpNeed),
      engine::json::Field("PlusHP", &CharacterSizeByLevelUpClass::PlusHP),
      engine::json::Field("Scale", &CharacterSizeByLevelUpClass::Scale));
};

// One stat-upgrade level. The prices on a row are those of buying that row's level.
struct CharacterStatusByUpgradeClass {
  int Level = 0;
  int HPCoinCost = 0;
  int HPDiamondCost = 0;
  int HPValue = 0;
  int DamageCoinCost = 0;
  int DamageDiamondCost = 0;
  int DamageValue = 0;
  int SpeedCoinCost = 0;
  int SpeedDiamondCost = 0;
  std::string SpeedValue;  // a signed whole number in text

  friend bool operator==(const CharacterStatusByUpgradeClass&, const CharacterStatusByUpgradeClass&) = default;

  static constexpr auto kFields = engine::json::Fields(
      engine::json::Field("Level", &CharacterStatusByUpgradeClass::Level),
      engine::json::Field("HPCoinCost", &CharacterStatusByUpgradeClass::HPCoinCost),
      engine::json::Field("HPDiamondCost", &CharacterStatusByUpgradeClass::HPDiamondCost),
      engine::json::Field("HPValue", &CharacterStatusByUpgradeClass::HPValue),
      engine::json::Field("DamageCoinCost", &CharacterStatusByUpgradeClass::DamageCoinCost),
      engine::json::Field("DamageDiamondCost", &CharacterStatusByUpgradeClass::DamageDiamondCost),
      engine::json::Field("DamageValue", &CharacterStatusByUpgradeClass::DamageValue),
      engine::json::Field("SpeedCoinCost", &CharacterStatusByUpgradeClass::SpeedCoinCost),
      engine::json::Field("SpeedDiamondCost", &CharacterStatusByUpgradeClass::SpeedDiamondCost),
      engine::json::Field("SpeedValue", &CharacterStatusByUpgradeClass::SpeedValue));
};

// One sword. Also stored whole in the saved profile. Its icon is the sprite named WeaponID + 1.
struct SwordCollectionClass {
  int WeaponID = 0;
  std::string Category;
  int Damage = 0;
  std::string UnlockCondition;
  int UnlockAmount = 0;

  friend bool operator==(const SwordCollectionClass&, const SwordCollectionClass&) = default;

  static constexpr auto kFields = engine::json::Fields(
      engine::json::Field("WeaponID", &SwordCollectionClass::WeaponID),
      engine::json::Field("Category", &SwordCollectionClass::Category),
      engine::json::Field("Damage", &SwordCollectionClass::Damage),
      engine::json::Field("UnlockCondition", &SwordCollectionClass::UnlockCondition),
      engine::json::Field("UnlockAmount", &SwordCollectionClass::UnlockAmount));
};

// One opponent name.
struct FakeNameClass {
  std::string Name;

  friend bool operator==(const FakeNameClass&, const FakeNameClass&) = default;

  static constexpr auto kFields = engine::json::Fields(engine::json::Field("Name", &FakeNameClass::Name));
};

// The reward of one final place in a fight (1 = best).
struct InGameRankRewardClass {
  int Rank = 0;
  int TrophyPoint = 0;
  int Coin = 0;
  int Diamond = 0;

  friend bool operator==(const InGameRankRewardClass&, const InGameRankRewardClass&) = default;

  static constexpr auto kFields = engine::json::Fields(
      engine::json::Field("Rank", &InGameRankRewardClass::Rank),
      engine::json::Field("TrophyPoint", &InGameRankRewardClass::TrophyPoint),
      engine::json::Field("Coin", &InGameRankRewardClass::Coin),
      engine::json::Field("Diamond", &InGameRankRewardClass::Diamond));
};

// One step of the trophy road, in ascending TrophyPoint.
struct PlayerRankingClass {
  int TrophyPoint = 0;
  std::string RewardType;
  std::string RewardValue;  // an amount, a body part's IconName, a sword rarity or a chest size
  std::string Rank;         // the ranking title and the name of its badge sprite
  float MultiplierInGameReward = 0.0f;

  friend bool operator==(const PlayerRankingClass&, const PlayerRankingClass&) = default;

  static constexpr auto kFields = engine::json::Fields(
      engine::json::Field("TrophyPoint", &PlayerRankingClass::TrophyPoint),
      engine::json::Field("RewardType", &PlayerRankingClass::RewardType),
      engine::json::Field("RewardValue", &PlayerRankingClass::RewardValue),
      engine::json::Field("Rank", &PlayerRankingClass::Rank),
      engine::json::Field("MultiplierInGameReward", &PlayerRankingClass::MultiplierInGameReward));
};

// A table: its rows in file order. A table not yet read holds no rows.
template <class Row>
struct BlueprintArray {
  using Record = Row;
  std::vector<Row> data;

  static constexpr auto kFields = engine::json::Fields(engine::json::Field("data", &BlueprintArray::data));
};

using AnimalMixArray = BlueprintArray<AnimalMixClass>;
using CharacterSizeByLevelUpArray = BlueprintArray<CharacterSizeByLevelUpClass>;
using CharacterStatusByUpgradeArray = BlueprintArray<CharacterStatusByUpgradeClass>;
using SwordCollectionArray = BlueprintArray<SwordCollectionClass>;
using FakeNameArray = BlueprintArray<FakeNameClass>;
using InGameRankRewardArray = BlueprintArray<InGameRankRewardClass>;
using PlayerRankingArray = BlueprintArray<PlayerRankingClass>;

}  // namespace Blueprint::BlueprintData

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/storage/json_record.h"
#include "game/core/project_singleton.h"
#include "game/data/blueprint_data.h"
#include "game/data/game_setting_data.h"
#include "game/data/unlock_by_ad.h"

namespace UI::Screen::TrophyRoad {
// The trophy road's link to its milestone in progress (the road defines it).
struct ItemsTrophyNext;
}  // namespace UI::Screen::TrophyRoad

namespace Data {

// The saved player profile: everything kept from one run of the game to the next. Screens change
// it in memory; the profile loader writes it to the settings store on pause and quit. The stored
// JSON has one member per field in this order, TrophyItemNext excepted.
class UserLocalData : public Utils::Pattern::ProjectSingleton<UserLocalData> {
 public:
  using AnimalMixClass = Blueprint::BlueprintData::AnimalMixClass;
  using SwordCollectionClass = Blueprint::BlueprintData::SwordCollectionClass;

  static constexpr const char* kTypeName = "UserLocalData";

  UserLocalData() = default;

  GameSettingData SettingData;
  int CoinArchived = 0;
  int DiamondArchived = 0;
  std::string PlayerName;
  int KillCount = 0;  // kills toward the next kill-count unlock
  int TrophyPoint = 0;
  std::vector<int> ListRankUnlockReward;  // trophy-road thresholds already claimed
  std::vector<int> CanClaimRewardList;    // reached and not yet claimed
  std::shared_ptr<UI::Screen::TrophyRoad::ItemsTrophyNext> TrophyItemNext;  // run time only, never stored
  std::vector<AnimalMixClass> CurrentBodyParts;  // at most one per slot; wing and tail may be absent
  std::vector<AnimalMixClass> OwnedBodyParts;
  std::vector<BodyPartUnlockByAd> BodyPartUnlockByAds;
  std::optional<SwordCollectionClass> CurrentSword;  // none until the lobby gives the first sword
  std::vector<SwordCollectionClass> OwnedSwords;
  std::vector<SwordUnlockByAd> SwordUnlockByAds;
  int HpUpgradeLevel = 0;
  int DamageUpgradeLevel = 0;
  int SpeedUpgradeLevel = 0;
  bool IsTutorialWing = false;
  bool IsTutorialTail = false;
  bool NeverEquippedBodyPart = true;
  bool NeverInABattle = true;

  // First run: the name "Player", the four plain parts worn, upgrade levels 1.
  void InitData();
  // Appends the plain "Head", "Arm", "Leg" and "Body" parts.
  void InitCharacterBodyParts();
  // Puts the row in the place of the worn part of its slot, or appends it. `pos` is not used.
  void EquipBodyPart(const AnimalMixClass& bodyPart, const glm::vec3& pos);
  // A tail or wing leaves the worn list (the last one of its slot); another slot gets its plain
  // part back in the same place. Nothing when the slot is not worn.
  void UnEquipBodyPart(const std::string& bodyPartName);
  // Owned means same Animal and BodyPart; a part already owned stays as first owned.
  void UnlockBodyPart(const AnimalMixClass& bodyPart);
  // Owned means same WeaponID.
  void UnlockSword(const SwordCollectionClass& sword);
  void EquipSword(const SwordCollectionClass& sword);

  static constexpr auto kFields = engine::json::Fields(
      engine::json::Field("SettingData", &UserLocalData::SettingData),
      engine::json::Field("CoinArchived", &UserLocalData::CoinArchived),
      engine::json::Field("DiamondArchived", &UserLocalData::DiamondArchived),
      engine::json::Field("PlayerName", &UserLocalData::PlayerName),
      engine::json::Field("KillCount", &UserLocalData::KillCount),
      engine::json::Field("TrophyPoint", &UserLocalData::TrophyPoint),
      engine::json::Field("ListRankUnlockReward", &UserLocalData::ListRankUnlockReward),
      engine::json::Field("CanClaimRewardList", &UserLocalData::CanClaimRewardList),
      engine::json::Field("CurrentBodyParts", &UserLocalData::CurrentBodyParts),
      engine::json::Field("OwnedBodyParts", &UserLocalData::OwnedBodyParts),
      engine::json::Field("BodyPartUnlockByAds", &UserLocalData::BodyPartUnlockByAds),
      engine::json::Field("CurrentSword", &UserLocalData::CurrentSword),
      engine::json::Field("OwnedSwords", &UserLocalData::OwnedSwords),
      engine::json::Field("SwordUnlockByAds", &UserLocalData::SwordUnlockByAds),
      engine::json::Field("HpUpgradeLevel", &UserLocalData::HpUpgradeLevel),
      engine::json::Field("DamageUpgradeLevel", &UserLocalData::DamageUpgradeLevel),
      engine::json::Field("SpeedUpgradeLevel", &UserLocalData::SpeedUpgradeLevel),
      engine::json::Field("IsTutorialWing", &UserLocalData::IsTutorialWing),
      engine::json::Field("IsTutorialTail", &UserLocalData::IsTutorialTail),
      engine::json::Field("NeverEquippedBodyPart", &UserLocalData::NeverEquippedBodyPart),
      engine::json::Field("NeverInABattle", &UserLocalData::NeverInABattle));
};

}  // namespace Data

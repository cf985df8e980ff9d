/*
 * Changes the profile in memory: first-run values, worn parts, and owned parts and swords. Worn
 * parts are matched by slot name alone, owned parts by animal and slot, swords by WeaponID.
 * Nothing here writes to the store.
 */
#include "game/data/user_local_data.h"

#include <algorithm>

#include "game/data/common_data.h"

namespace Data {

namespace {

using CommonData::ConstBodyPartNameFromBlueprint;

// Sets just the slot and the human animal; the row's other fields keep their defaults.
UserLocalData::AnimalMixClass PlainPart(const std::string& bodyPartName) {
  UserLocalData::AnimalMixClass part;
  part.BodyPart = bodyPartName;
  part.Animal = CommonData::MiscParam::HumanAnimal;
  return part;
}

}  // namespace

void UserLocalData::InitData() {
  PlayerName = "Player";
  // Cleared first because InitCharacterBodyParts appends, and a second call would otherwise wear
  // each plain part twice. Coins, owned lists and other fields not set here keep their values.
  CurrentBodyParts = {};
  InitCharacterBodyParts();
  HpUpgradeLevel = 1;
  DamageUpgradeLevel = 1;
  SpeedUpgradeLevel = 1;
}

void UserLocalData::InitCharacterBodyParts() {
  for (const char* slot : {ConstBodyPartNameFromBlueprint::Head, ConstBodyPartNameFromBlueprint::Arm,
                           ConstBodyPartNameFromBlueprint::Leg, ConstBodyPartNameFromBlueprint::Body}) {
    CurrentBodyParts.push_back(PlainPart(slot));
  }
}

void UserLocalData::EquipBodyPart(const AnimalMixClass& bodyPart, const glm::vec3& /*pos*/) {
  // Replacing by slot keeps the list at one part per slot: equipping a "Head" row overwrites the
  // worn "Head", whatever its animal.
  auto worn = std::find_if(CurrentBodyParts.begin(), CurrentBodyParts.end(),
                           [&](const AnimalMixClass& part) { return part.BodyPart == bodyPart.BodyPart; });
  if (worn != CurrentBodyParts.end()) {
    *worn = bodyPart;
  } else {
    CurrentBodyParts.push_back(bodyPart);
  }
}

void UserLocalData::UnEquipBodyPart(const std::string& bodyPartName) {
  auto inSlot = [&](const AnimalMixClass& part) { return part.BodyPart == bodyPartName; };
  if (bodyPartName == ConstBodyPartNameFromBlueprint::Tail || bodyPartName == ConstBodyPartNameFromBlueprint::Wing) {
    auto last = std::find_if(CurrentBodyParts.rbegin(), CurrentBodyParts.rend(), inSlot);
    // A reverse iterator's base() points one past its element, so it is advanced first. With Head,
    // Arm, Leg, Body, Tail worn, last.base() is end(), while std::next(last).base() is the Tail
    // that erase needs.
    if (last != CurrentBodyParts.rend()) CurrentBodyParts.erase(std::next(last).base());
    return;
  }
  auto first = std::find_if(CurrentBodyParts.begin(), CurrentBodyParts.end(), inSlot);
  if (first != CurrentBodyParts.end()) *first = PlainPart(bodyPartName);
}

void UserLocalData::UnlockBodyPart(const AnimalMixClass& bodyPart) {
  const bool owned = std::any_of(OwnedBodyParts.begin(), OwnedBodyParts.end(), [&](const AnimalMixClass& part) {
    return part.Animal == bodyPart.Animal && part.BodyPart == bodyPart.BodyPart;
  });
  if (!owned) OwnedBodyParts.push_back(bodyPart);
}

void UserLocalData::UnlockSword(const SwordCollectionClass& sword) {
  const bool owned = std::any_of(OwnedSwords.begin(), OwnedSwords.end(),
                                 [&](const SwordCollectionClass& own) { return own.WeaponID == sword.WeaponID; });
  if (!owned) OwnedSwords.push_back(sword);
}

// Ownership is neither checked nor changed; adding to OwnedSwords is UnlockSword's job.
void UserLocalData::EquipSword(const SwordCollectionClass& sword) { CurrentSword = sword; }

}  // namespace Data

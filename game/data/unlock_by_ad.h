#pragma once

#include "engine/storage/json_record.h"
#include "game/data/blueprint_data.h"

namespace Data {

// Rewarded ads watched toward one body part, with a copy of its row. Kept after the unlock.
struct BodyPartUnlockByAd {
  Blueprint::BlueprintData::AnimalMixClass BodyPart;
  int AdsWatched = 0;

  friend bool operator==(const BodyPartUnlockByAd&, const BodyPartUnlockByAd&) = default;

  static constexpr auto kFields = engine::json::Fields(engine::json::Field("BodyPart", &BodyPartUnlockByAd::BodyPart),
                                                       engine::json::Field("AdsWatched", &BodyPartUnlockByAd::AdsWatched));
};

// The same for one sword.
struct SwordUnlockByAd {
  Blueprint::BlueprintData::SwordCollectionClass Sword;
  int AdsWatched = 0;

  friend bool operator==(const SwordUnlockByAd&, const SwordUnlockByAd&) = default;

  static constexpr auto kFields = engine::json::Fields(engine::json::Field("Sword", &SwordUnlockByAd::Sword),
                                                       engine::json::Field("AdsWatched", &SwordUnlockByAd::AdsWatched));
};

}  // namespace Data

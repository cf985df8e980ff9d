#pragma once

#include <optional>
#include <string>

#include "engine/storage/json_record.h"

class MAX_Manager;

// The ad-mediation SDK key and ad unit identifiers, shipped with the assets as
// "Config/AdsConfig" (a real build replaces the placeholders). The values are secrets of the
// build: nothing here logs them.
struct AdsConfig {
  static constexpr const char* ResourcePath = "Config/AdsConfig";

  std::string maxSdkKey;
  std::string bannerID;
  std::string interID;
  std::string rewardedID;
  std::string aoaID;
  std::string mrecID;  // empty: the game uses no MREC

  static constexpr auto kFields = engine::json::Fields(
      engine::json::Field("maxSdkKey", &AdsConfig::maxSdkKey), engine::json::Field("bannerID", &AdsConfig::bannerID),
      engine::json::Field("interID", &AdsConfig::interID), engine::json::Field("rewardedID", &AdsConfig::rewardedID),
      engine::json::Field("aoaID", &AdsConfig::aoaID), engine::json::Field("mrecID", &AdsConfig::mrecID));

  // The shipped configuration; none, with an error naming the resource (never a value), when it
  // is missing, unreadable or lacks the SDK key.
  static std::optional<AdsConfig> Load();

  void ApplyTo(MAX_Manager& manager) const;
};

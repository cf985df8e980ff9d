/*
 * Reads the ad configuration from a JSON resource and copies its identifiers into the ad manager.
 * Loading gives a whole record or none, so a caller never applies a partly read one.
 */
#include "game/services/ads_config.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "game/services/max_manager.h"

std::optional<AdsConfig> AdsConfig::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(ResourcePath);
  if (!text) {
    engine::Log::Error(std::string("Ads config: ") + ResourcePath + " is missing");
    return std::nullopt;
  }
  engine::json::ReadProblems problems;
  std::optional<AdsConfig> config = engine::json::FromJson<AdsConfig>(*text, &problems);
  // Any reported problem rejects the record, even if one was returned.
  if (!config || !problems.empty()) {
    engine::Log::Error(std::string("Ads config: ") + ResourcePath + " cannot be read");
    return std::nullopt;
  }
  // Only the SDK key is required here; an empty ad unit identifier passes and is copied as it is.
  if (config->maxSdkKey.empty()) {
    engine::Log::Error(std::string("Ads config: ") + ResourcePath + " has no SDK key");
    return std::nullopt;
  }
  return config;
}

void AdsConfig::ApplyTo(MAX_Manager& manager) const {
  manager.maxSdkKey = maxSdkKey;
  manager.bannerID = bannerID;
  manager.interID = interID;
  manager.rewardedID = rewardedID;
  manager.aoaID = aoaID;
  manager.mrecID = mrecID;
}

/*
 * Tells a run's progress by comparing the game's state each frame with what was seen the frame
 * before. Update runs three watchers in turn, over scenes, ad calls and analytics events, and each
 * passes only the news to Say, which stamps it with the game time. The two logs are followed by
 * counters that outlive the frame, so an entry is looked at once.
 */
#include "app/game_account.h"

#include <cstdio>

#include "engine/core/engine.h"
#include "game/data/user_local_data.h"
#include "platform/ads/mediation_sdk.h"
#include "platform/analytics/analytics_sdk.h"

namespace app {

namespace {

// Falls back to the index as text when the scene is not loaded.
std::string SceneName(engine::Runtime& runtime, int buildIndex) {
  engine::Scene* scene = runtime.FindLoadedScene(buildIndex);
  return scene != nullptr ? scene->name() : std::to_string(buildIndex);
}

// "ShowAppOpenAd(unit)" without its ad unit.
std::string CallName(const std::string& call) { return call.substr(0, call.find('(')); }

// An empty result means the call is not worth telling; NoteAdCalls skips it.
std::string Describe(const std::string& call) {
  const std::string name = CallName(call);
  if (name == "InitializeSdk") return "ad SDK started";
  if (name == "ShowAppOpenAd") return "app-open ad shown";
  if (name == "ShowInterstitial") return "interstitial ad shown";
  if (name == "ShowRewardedAd") return "rewarded ad shown";
  return {};
}

}  // namespace

void GameAccount::Say(const std::string& text) {
  // The time is padded to seven characters so lines align: 3.5 becomes "[   3.50 s] ".
  char at[32];
  std::snprintf(at, sizeof(at), "[%7.2f s] ", engine::Time::timeAsDouble());
  out_ << at << text << "\n";
}

void GameAccount::Update(engine::Runtime& runtime) {
  NoteScenes(runtime);
  NoteAdCalls();
  NoteAnalytics();
}

void GameAccount::NoteScenes(engine::Runtime& runtime) {
  loadedNow_.clear();
  runtime.ForEachLoadedScene([&](const engine::Scene* scene) {
    // Scenes with a negative build index are left out of the account.
    if (scene->buildIndex() >= 0) loadedNow_.push_back(scene->buildIndex());
  });
  // Most frames load and unload nothing.
  if (loadedNow_ == loadedInOrder_) return;
  loadedInOrder_ = loadedNow_;
  // Sets make the comparison ignore order and repeats. Going from {0} to {1} tells that 1 loaded,
  // then that 0 unloaded; a mere change of order tells nothing.
  const std::set<int> now(loadedInOrder_.begin(), loadedInOrder_.end());
  for (int index : now) {
    if (!loadedScenes_.count(index)) Say("scene " + std::to_string(index) + " " + SceneName(runtime, index) + " loaded");
  }
  for (int index : loadedScenes_) {
    if (!now.count(index)) Say("scene " + std::to_string(index) + " unloaded");
  }
  loadedScenes_ = std::move(now);
}

void GameAccount::NoteAdCalls() {
  platform::MediationSdk& sdk = platform::MediationSdk::Current();
  const auto& calls = sdk.calls();
  // Relies on the log only growing: with 3 seen and 5 present, entries 3 and 4 are read.
  for (; adCallsSeen_ < calls.size(); ++adCallsSeen_) {
    const std::string said = Describe(calls[adCallsSeen_]);
    if (!said.empty()) Say(said);
  }
  // The banner is compared as a state, so one shown and hidden again between two updates goes
  // untold.
  const bool visible = sdk.slot(platform::AdFormat::Banner).visible;
  if (visible != bannerVisible_) Say(visible ? "banner shown" : "banner hidden");
  bannerVisible_ = visible;
}

void GameAccount::NoteAnalytics() {
  const auto& events = platform::AnalyticsSdk::Current().events();
  for (; eventsSeen_ < events.size(); ++eventsSeen_) {
    // Other events are passed over but still counted as seen.
    if (events[eventsSeen_].name == "open_app") Say("reported \"open_app\"");
  }
}

void GameAccount::PrintProfile() {
  const Data::UserLocalData& profile = Data::UserLocalData::Instance();
  Say("profile: " + profile.PlayerName + ", " + std::to_string(profile.CoinArchived) + " coins, " +
      std::to_string(profile.DiamondArchived) + " diamonds, " + std::to_string(profile.TrophyPoint) +
      " trophy points, " + std::to_string(profile.KillCount) + " kills toward the next unlock");
  Say("profile: upgrades health " + std::to_string(profile.HpUpgradeLevel) + ", damage " +
      std::to_string(profile.DamageUpgradeLevel) + ", speed " + std::to_string(profile.SpeedUpgradeLevel) + "; " +
      std::to_string(profile.OwnedBodyParts.size()) + " body parts and " + std::to_string(profile.OwnedSwords.size()) +
      " swords owned, " + std::to_string(profile.ListRankUnlockReward.size()) + " trophy-road rewards claimed");
}

}  // namespace app

#include "app/autopilot.h"

#include <algorithm>

#include "app/finger.h"
#include "app/screen_path.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace app {

namespace {

constexpr double kHandPauseSeconds = 0.5;
// A person takes in the screen a few times a second, not on every frame.
constexpr double kGlanceSeconds = 0.1;
// A fight lasts a minute; nothing to press for this long means the game is stuck.
constexpr double kPatienceSeconds = 120.0;
// A rewarded ad takes a few seconds; after this long without its reward the offer is declined.
constexpr double kAdPatienceSeconds = 10.0;

double Now() { return engine::Time::unscaledTimeAsDouble(); }

std::string ShownText(const std::string& path) {
  const auto text = FindShown<engine::Text>(path);
  return text ? text->text() : std::string("?");
}

// The victory's own double, told apart from the kill-unlock widget's ad button of the same name.
engine::Ref<engine::Button> DoubleButton() {
  for (const auto& button : Finger::FindAll("VictoryScreen/WatchAdsBtn")) {
    if (!MatchesPath(button->owner(), "UnlockRewardByKillButton/WatchAdsBtn")) return button;
  }
  return {};
}

}  // namespace

Autopilot::Autopilot(int fights, std::uint32_t seed, GameAccount& account)
    : fights_(fights), random_(seed), account_(account), fightPilot_(seed), shopper_(account) {}

void Autopilot::Update() {
  const bool glance = Now() >= nextGlanceAt_;
  if (glance) {
    nextGlanceAt_ = Now() + kGlanceSeconds;
    WatchSearch();
    if (inFight_ && screens_.IsShown("InFightScreen")) sawFight_ = true;
    controlsShown_ = screens_.IsShown("UICharacterControlScreen");
  }
  // Fingers on the stick and the attack button while the fight's controls are up, off otherwise.
  if (controlsShown_) {
    fightPilot_.Update();
  } else {
    fightPilot_.Release();
  }
  if (!glance || Now() < nextPressAt_) return;
  if (OnRevive() || OnVictory() || InLobby()) {
    lastProgressAt_ = Now();
    nextPressAt_ = Now() + kHandPauseSeconds;
    return;
  }
  if (Now() - lastProgressAt_ > kPatienceSeconds && stuck_.empty()) {
    stuck_ = std::string("nothing to press for ") + std::to_string(static_cast<int>(kPatienceSeconds)) + " s " +
             (inFight_ ? "during fight " + std::to_string(played_ + 1) : std::string("in the lobby"));
  }
}

bool Autopilot::Press(const std::string& button, const std::string& told) {
  if (!Finger::Tap(button)) return false;
  if (!told.empty()) account_.Say(told);
  return true;
}

bool Autopilot::InLobby() {
  if (shopping_) {
    if (shopper_.Step()) return true;
    if (!shopper_.done()) return false;
    shopping_ = false;
  }
  if (!screens_.IsShown("StartBattleButton") || !Finger::CanTap("StartBattleButton/OpenBtn")) return false;
  if (inFight_ && !sawFight_) return false;  // the home screen is still on its way out
  if (inFight_) {
    inFight_ = false;
    sawFight_ = false;
    ++played_;
    account_.Say("back in the lobby after fight " + std::to_string(played_));
  }
  if (!shopped_) {
    // Every visit first spends what there is to spend.
    shopped_ = true;
    shopping_ = true;
    shopper_.Begin();
    return shopper_.Step();
  }
  if (played_ >= fights_) return false;
  revivesThisFight_ = 0;
  victoryPressedAt_ = -1.0;
  inFight_ = Press("StartBattleButton/OpenBtn", "fight " + std::to_string(played_ + 1) + ": battle pressed");
  shopped_ = !inFight_;
  return inFight_;
}

bool Autopilot::OnRevive() {
  if (!screens_.IsShown("ReviveScreen") ||
      (!Finger::CanTap("ReviveScreen/WatchAdsBtn") && !Finger::CanTap("ReviveScreen/NoBtn"))) {
    revivePressedAt_ = -1.0;
    return false;
  }
  if (revivePressedAt_ >= 0.0) {
    // The ad did not bring the player back: decline after all.
    return Now() - revivePressedAt_ >= kAdPatienceSeconds && Press("ReviveScreen/NoBtn", "");
  }
  revivePressedAt_ = Now();
  if (revivesThisFight_ == 0 && Press("ReviveScreen/WatchAdsBtn", "the player died: revive by a rewarded ad")) {
    ++revivesThisFight_;
    return true;
  }
  return Press("ReviveScreen/NoBtn", "the player died again: revive declined, back to the lobby");
}

void Autopilot::WatchSearch() {
  const auto map = screens_.IsShown("SearchingOpponentScreen") ? FindShown<engine::Image>("SearchingOpponentScreen/MapImage")
                                                                : engine::Ref<engine::Image>();
  if (map) {
    searching_ = true;
    if (map->sprite()) map_ = map->sprite()->name;
    const ScreenPath opponentPath("SearchingOpponentScreen/OpponentTxt");
    ForEachObject(false, [&](const engine::GameObject& object) {
      if (!opponentPath.Matches(object)) return;
      for (const auto& name : object.GetComponents<engine::Text>()) {
        if (name->text().empty()) continue;
        if (std::find(opponents_.begin(), opponents_.end(), name->text()) == opponents_.end()) {
          opponents_.push_back(name->text());
        }
      }
    });
    return;
  }
  if (!searching_) return;
  searching_ = false;
  std::string names;
  for (const auto& name : opponents_) names += (names.empty() ? "" : ", ") + name;
  account_.Say("fight " + std::to_string(played_ + 1) + ": map " + (map_.empty() ? "?" : map_) + ", against " +
               (names.empty() ? "?" : names));
  map_.clear();
  opponents_.clear();
}

bool Autopilot::OnVictory() {
  if (!screens_.IsShown("VictoryScreen")) return false;
  const auto doubleButton = DoubleButton();
  const bool canDouble = static_cast<bool>(doubleButton);
  if (!canDouble && !Finger::CanTap("VictoryScreen/NoBtn")) return false;
  if (victoryPressedAt_ >= 0.0) {
    // The ad did not take it back to the lobby: decline after all.
    return Now() - victoryPressedAt_ >= kAdPatienceSeconds && Press("VictoryScreen/NoBtn", "");
  }
  victoryPressedAt_ = Now();
  const std::string result = "victory: place " + ShownText("VictoryScreen/InGameRank") + ", " +
                             ShownText("VictoryScreen/KillCount") + " kills, reward " +
                             ShownText("VictoryRewardByRank/Trophy/Amount") + " trophy points, " +
                             ShownText("VictoryRewardByRank/Coin/Amount") + " coins, " +
                             ShownText("VictoryRewardByRank/Diamond/Amount") + " diamonds";
  if (canDouble && std::bernoulli_distribution(0.5)(random_)) {
    Finger::Tap(*doubleButton);
    account_.Say(result + "; the double asked for by a rewarded ad");
    return true;
  }
  return Press("VictoryScreen/NoBtn", result + "; reward taken");
}

}  // namespace app

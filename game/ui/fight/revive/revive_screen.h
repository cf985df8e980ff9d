#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"
#include "game/ui/fight/rewarded_offer.h"

namespace UI::Screen::Revive {

// Shown 2 s after the player's fighter dies: the game stands still while it offers a revive for a
// rewarded ad; the revived fighter fights on with the bazooka. Refusing goes back to the lobby with
// an interstitial. Each showing is one offer, paid at most once.
class ReviveScreen : public UI::UIBase {
 public:
  static constexpr float FixedStepAtNormalSpeed = 0.02f;
  static constexpr const char* Placement = "Revive_Screen";

  engine::Ref<engine::Button> noBtn;
  engine::Ref<engine::Button> watchAdsBtn;
  // Written only by OnTimeCountdown.
  engine::Ref<engine::Text> countDownText;
  // The player has refused: later rewards and presses are ignored.
  bool isBackToLobby = false;

  // The time scale becomes `percent`; the fixed step follows it, except that a stopped game keeps
  // its step (physics stands still because game time does).
  static void SlowMotion(float percent);
  void OnNoBtn();
  void OnWatchAdsBtn();
  // The reward of the offer on screen.
  void ReviveCallBack();
  void OnTimeCountdown(int value);

  // Closes while the game's clock stands still: an outro would never end.
  bool ClosesWithoutOutro() const override { return true; }

 protected:
  void Awake() override;
  void EnableFunc() override;
  void OnDisable() override { SlowMotion(1.0f); }
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  RewardedOffer offer_;
};

}  // namespace UI::Screen::Revive

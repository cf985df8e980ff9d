#pragma once

#include <any>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace UI::Screen::InFight {

// The fight clock of the HUD: 60 s from "StartFightSignal", shown as "mm:ss". It runs only while
// the in-fight screen is shown, which also keeps the start-fight screen open; a revive shows and
// resumes it. When it runs out the fight ends by time-out, unless it has already ended.
class CountDownTxt : public engine::Component {
 public:
  static constexpr int CountFrom = 60;

  engine::Ref<engine::GameObject> containerObj;
  engine::Ref<engine::Text> countDownTxt;
  engine::Tween countDownTween;

  void CountDownOnStartFight(const std::any& data);
  void OnContinueCountDownOnReviveSignal(const std::any& data);
  void OnTimeCountdown(int value);
  void OnTimeOut();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  // The clock ran out while the player was down: the revive that follows ends the fight as the
  // time-out would have, so the revived fight cannot go on without a clock.
  bool timeOutWhileStopped_ = false;
};

}  // namespace UI::Screen::InFight

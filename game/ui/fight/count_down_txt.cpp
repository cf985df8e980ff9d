/*
 * Runs the fight clock as an integer tween and ends the fight when it reaches zero.
 * CountDownOnStartFight starts a fresh tween whose steps go to OnTimeCountdown and whose end goes
 * to OnTimeOut; OnDisable pauses it and the revive signal resumes it. The shared FightHasStop flag
 * decides whether running out ends the fight at once or is remembered for the next revive.
 */
#include "game/ui/fight/count_down_txt.h"

#include <cstdio>

#include "engine/tween/tweens.h"
#include "game/core/observer.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/ui/fight/start_fight_prepare_screen.h"

namespace UI::Screen::InFight {
namespace {

using CommonData::ConstSignalName;
using CommonData::ConstUiName;
using Utils::Pattern::Observer;

}  // namespace

void CountDownTxt::Start() {
  Observer::Instance().AddObserver(ConstSignalName::ContinueCountDownOnReviveSignal,
                                   {this, &CountDownTxt::OnContinueCountDownOnReviveSignal});
}

void CountDownTxt::OnDestroy() {
  Observer::Instance().RemoveObserver(ConstSignalName::ContinueCountDownOnReviveSignal,
                                      {this, &CountDownTxt::OnContinueCountDownOnReviveSignal});
}

void CountDownTxt::OnEnable() {
  containerObj->SetActive(false);
  if (auto ui = Manager::UIManager::Instance()) ui->OpenUI(ConstUiName::StartFightPrepareScreen);
}

void CountDownTxt::OnDisable() {
  countDownTween.Pause();
  if (auto ui = Manager::UIManager::Instance()) ui->CloseUI(ConstUiName::StartFightPrepareScreen);
}

void CountDownTxt::CountDownOnStartFight(const std::any& /*data*/) {
  containerObj->SetActive(true);
  // A tween left from an earlier fight would go on writing to the same text and could fire its own
  // time-out, so it is ended first.
  countDownTween.Kill();
  timeOutWhileStopped_ = false;
  // CountFrom is both the first value and the duration, so with a linear ease each unit lasts one
  // second.
  countDownTween = engine::TweenInt(CountFrom, 0, CountFrom, [this](int value) { OnTimeCountdown(value); }, Self())
                       .SetEase(engine::Ease::Linear)
                       .OnComplete([this] { OnTimeOut(); });
}

void CountDownTxt::OnContinueCountDownOnReviveSignal(const std::any& /*data*/) {
  countDownTween.Resume();
  containerObj->SetActive(true);
  if (timeOutWhileStopped_) {
    // Cleared before the call, because OnTimeOut sets it again if the fight still counts as
    // stopped.
    timeOutWhileStopped_ = false;
    OnTimeOut();
  }
}

void CountDownTxt::OnTimeCountdown(int value) {
  char text[16];
  // Minutes and seconds are padded to two digits: 60 gives "01:00" and 9 gives "00:09".
  std::snprintf(text, sizeof text, "%02d:%02d", value / 60, value % 60);
  countDownTxt->set_text(text);
}

void CountDownTxt::OnTimeOut() {
  auto& cache = Data::CacheInGame::Instance();
  if (cache.FightHasStop) {
    // Only the player's death leaves a fight to resume; after a win nothing follows.
    timeOutWhileStopped_ = true;
    return;
  }
  // Set before the notification, so that handlers of the end signal already see the fight as
  // stopped.
  cache.FightHasStop = true;
  Observer::Instance().Notify(ConstSignalName::EndFightSignal);
  containerObj->SetActive(false);
  Manager::UIManager::Instance()
      ->GetUI<TextDisplay::StartFightPrepareScreen>(ConstUiName::StartFightPrepareScreen)
      ->DisplayTimeOutTxt();
}

void CountDownTxt::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(containerObj);
  map.Remap(countDownTxt);
}

}  // namespace UI::Screen::InFight

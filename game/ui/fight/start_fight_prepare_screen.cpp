/*
 * Drives the centre text through two timed sequences, each a coroutine combined with scale tweens.
 * PrepareFightSignal starts the countdown, whose later steps are chained by tween completions
 * until StartFightSignal is sent; the fight clock's call starts the time-out sequence, which ends
 * in the victory screen. Both share instructTxt, so each brings it to scale zero and switches it
 * on before letting it grow.
 */
#include "game/ui/fight/start_fight_prepare_screen.h"

#include "engine/tween/transform_tweens.h"
#include "game/core/audio_manager.h"
#include "game/core/observer.h"
#include "game/core/ui_manager.h"
#include "game/data/common_data.h"

namespace UI::Screen::TextDisplay {
namespace {

using CommonData::ConstSfxName;
using CommonData::ConstSignalName;
using CommonData::ConstUiName;
using Utils::Pattern::Observer;

// Both holds count from the start of the 1 s growth: "READY?" stands at full size for about 1 s,
// "TIME OUT!" for about 3 s.
constexpr int kReadyHoldMs = 2000;
constexpr int kTimeOutToVictoryMs = 4000;
constexpr double kGrowSeconds = 1.0;
constexpr double kShrinkSeconds = 0.4;

void PlaySfx(const char* name) {
  if (auto audio = Manager::AudioManager::Instance()) audio->PlaySFXByName(name);
}

}  // namespace

void StartFightPrepareScreen::Awake() {
  Observer::Instance().AddObserver(ConstSignalName::PrepareFightSignal, {this, &StartFightPrepareScreen::WaitToStartFight});
}

void StartFightPrepareScreen::OnDestroy() {
  Observer::Instance().RemoveObserver(ConstSignalName::PrepareFightSignal,
                                      {this, &StartFightPrepareScreen::WaitToStartFight});
}

// Runs on each showing, as the layer is reused from fight to fight and may still hold texts of the
// last one.
void StartFightPrepareScreen::EnableFunc() {
  damageTxtContainer->DisableAllChild();
  healthTxtContainer->DisableAllChild();
  statusTxtContainer->DisableAllChild();
}

engine::Tween StartFightPrepareScreen::ScaleInstruction(float scale, double seconds) {
  return engine::TweenLocalScale(instructTxt->owner().transformRef(), glm::vec3(scale), seconds);
}

void StartFightPrepareScreen::WaitToStartFight(const std::any& /*data*/) { StartCoroutine(CountDown()); }

engine::Routine StartFightPrepareScreen::CountDown() {
  instructTxt->owner().SetActive(true);
  // A tween of zero seconds serves as a plain reset, so that the growth below starts from nothing.
  ScaleInstruction(0.0f, 0.0);
  co_await engine::WaitForEndOfFrame();
  instructTxt->set_text("READY?");
  PlaySfx(ConstSfxName::SfxReady);
  ScaleInstruction(1.0f, kGrowSeconds);
  co_await engine::Async::Delay(kReadyHoldMs);
  // The coroutine ends here and callbacks carry on: 2 s of hold, 0.4 s of shrinking and 1 s of
  // growing "GO" put the start of the fight about 3.4 s after "READY?" appears.
  ScaleInstruction(0.0f, kShrinkSeconds).OnComplete([this] { OnReadyComplete(); });
}

void StartFightPrepareScreen::OnReadyComplete() {
  PlaySfx(ConstSfxName::SfxGo);
  // The text changes while its scale is zero, so the swap from "READY?" to "GO" is not seen.
  instructTxt->set_text("GO");
  ScaleInstruction(1.0f, kGrowSeconds).OnComplete([this] { FireStartFightSignal(); });
}

void StartFightPrepareScreen::FireStartFightSignal() {
  // Hidden before the signal, so the centre is already clear when the listeners start the fight.
  instructTxt->owner().SetActive(false);
  Observer::Instance().Notify(ConstSignalName::StartFightSignal);
}

void StartFightPrepareScreen::DisplayTimeOutTxt() { StartCoroutine(TimeOut()); }

engine::Routine StartFightPrepareScreen::TimeOut() {
  ScaleInstruction(0.0f, 0.0);
  instructTxt->set_text("TIME OUT!");
  instructTxt->owner().SetActive(true);
  ScaleInstruction(1.0f, kGrowSeconds);
  co_await engine::Async::Delay(kTimeOutToVictoryMs);
  // Names the in-fight screen as the one to close, so the victory screen takes its place.
  Manager::UIManager::Instance()->OpenUI(ConstUiName::VictoryScreen, ConstUiName::InFightScreen);
}

void StartFightPrepareScreen::RemapReferences(const engine::ReferenceMap& map) {
  UIBase::RemapReferences(map);
  map.Remap(instructTxt);
  map.Remap(damageTxtContainer);
  map.Remap(healthTxtContainer);
  map.Remap(statusTxtContainer);
}

}  // namespace UI::Screen::TextDisplay

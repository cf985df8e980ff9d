/*
 * Connects the fight HUD to the signals around it: the start-fight signal goes straight to the
 * clock, and disabling the screen sends the signal that hides the joystick controls. The clock is
 * registered in Start and removed in OnDestroy.
 */
#include "game/ui/fight/in_fight_screen.h"

#include "game/core/observer.h"
#include "game/data/common_data.h"
#include "game/ui/lobby/animal_mix/fighter_status_ui.h"

namespace UI::Screen::InFight {
namespace {

using CommonData::ConstSignalName;
using Utils::Pattern::Observer;

}  // namespace

void InFightScreen::EnableFunc() {
  if (fighterStatusUI) fighterStatusUI->owner().SetActive(false);
}

void InFightScreen::Start() {
  // Kept apart from countDownTxt so that the removal still names the registered clock if that
  // reference has changed since.
  registeredClock_ = countDownTxt.get();
  Observer::Instance().AddObserver(ConstSignalName::StartFightSignal,
                                   {registeredClock_, &CountDownTxt::CountDownOnStartFight});
}

void InFightScreen::OnDestroy() {
  // Still null when Start never ran, in which case there is nothing to remove.
  if (!registeredClock_) return;
  Observer::Instance().RemoveObserver(ConstSignalName::StartFightSignal,
                                      {registeredClock_, &CountDownTxt::CountDownOnStartFight});
}

void InFightScreen::OnDisable() { Observer::Instance().Notify(ConstSignalName::HideJoystickControlSignal); }

void InFightScreen::RemapReferences(const engine::ReferenceMap& map) {
  UIBase::RemapReferences(map);
  map.Remap(countDownTxt);
  map.Remap(killCountTxt);
  map.Remap(inGameLevelBar);
  map.Remap(boardRankingContainer);
  map.Remap(fighterStatusUI);
}

}  // namespace UI::Screen::InFight

/*
 * Keeps the kill number and its label in step: the reset on the signal and the increment per kill
 * both change the count first and then rewrite the text.
 */
#include "game/ui/fight/kill_count_txt.h"

#include <string>

#include "game/core/observer.h"
#include "game/data/common_data.h"

namespace UI::Screen::InFight {
namespace {

using CommonData::ConstSignalName;
using Utils::Pattern::Observer;

}  // namespace

void KillCountTxt::Awake() {
  Observer::Instance().AddObserver(ConstSignalName::PrepareFightSignal, {this, &KillCountTxt::ResetKill});
}

void KillCountTxt::OnDestroy() {
  // Names the same object and method as Awake did, which is how the registration is taken back.
  Observer::Instance().RemoveObserver(ConstSignalName::PrepareFightSignal, {this, &KillCountTxt::ResetKill});
}

void KillCountTxt::ResetKill(const std::any& /*data*/) {
  killCount = 0;
  UpdateText();
}

void KillCountTxt::PlusKillCount() {
  ++killCount;
  UpdateText();
}

void KillCountTxt::UpdateText() { killCountTxt->set_text("KILLED: " + std::to_string(killCount)); }

}  // namespace UI::Screen::InFight

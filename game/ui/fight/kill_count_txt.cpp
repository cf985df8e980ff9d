#include "game/ui/fight/kill_count_txt.h"

#include <string>

namespace UI::Screen::InFight {

void KillCountTxt::PlusKillCount() {
  ++killCount;
  UpdateText();
}

void KillCountTxt::UpdateText() { killCountTxt->set_text("KILLED: " + std::to_string(killCount)); }

}  // namespace UI::Screen::InFight

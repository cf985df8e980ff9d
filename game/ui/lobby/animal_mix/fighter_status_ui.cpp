/*
 * Shows the player's health, damage and speed as three bars with numbers. Enabling the panel
 * recalculates the player's status and draws it, and UpdatePlayerStatus can also be called
 * directly with a status. Both ways end in DisplayBarByData, which applies one colour threshold
 * and one full-bar value to all three stats.
 */
#include "game/ui/lobby/animal_mix/fighter_status_ui.h"

#include <cmath>

#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/status/character_status.h"

namespace UI::Screen::AnimalMix {

void FighterStatusUI::EnableFunc() {
  auto player = Gameplay::Character::Player::Player::Instance();
  if (!player) return;
  // Recalculated first, so the bars do not show old values. Without a player the panel keeps what
  // it last displayed.
  player->characterStatus->UpdateStatusByAll();
  UpdatePlayerStatus(*player->characterStatus);
}

void FighterStatusUI::UpdatePlayerStatus(const Gameplay::Character::Player::CharacterStatus& characterStatus) {
  DisplayBarByData(*hpBar, *hpTxt, static_cast<float>(characterStatus.Health), false);
  DisplayBarByData(*attackBar, *attackTxt, static_cast<float>(characterStatus.Damage), false);
  // nearbyint rounds in the default mode: halves go to the even neighbour.
  DisplayBarByData(*speedBar, *speedTxt, std::nearbyint(characterStatus.Speed), true);
}

// A value equal to BarColorChangeValue already gets the second colour. The text drops any
// fraction, so 99.7 would read "99"; speed is rounded by the caller beforehand.
void FighterStatusUI::DisplayBarByData(engine::Image& barImg, engine::Text& valueTxt, float playerStatusVal,
                                       bool displayPercent) {
  barImg.set_color(GetColorByHexCode(playerStatusVal < BarColorChangeValue ? "#FFCB2B" : "#76FF2B"));
  barImg.set_fillAmount(playerStatusVal / BarFullValue);
  valueTxt.set_text(std::to_string(static_cast<long long>(playerStatusVal)) + (displayPercent ? "%" : ""));
}

engine::Color FighterStatusUI::GetColorByHexCode(const std::string& hexCode) {
  engine::Color color;
  engine::TryParseHtmlColor(hexCode, color);
  return color;
}

void FighterStatusUI::RemapReferences(const engine::ReferenceMap& map) {
  UIBase::RemapReferences(map);
  map.Remap(hpBar);
  map.Remap(attackBar);
  map.Remap(speedBar);
  map.Remap(hpTxt);
  map.Remap(attackTxt);
  map.Remap(speedTxt);
}

}  // namespace UI::Screen::AnimalMix

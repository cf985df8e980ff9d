#include "game/ui/lobby/animal_mix/fighter_status_ui.h"

#include <cmath>

#include "engine/core/color.h"
#include "game/gameplay/character/status/character_status.h"

namespace UI::Screen::AnimalMix {

void FighterStatusUI::UpdatePlayerStatus(const Gameplay::Character::Player::CharacterStatus& characterStatus) {
  DisplayBarByData(*hpBar, *hpTxt, static_cast<float>(characterStatus.Health), false);
  DisplayBarByData(*attackBar, *attackTxt, static_cast<float>(characterStatus.Damage), false);
  // nearbyint rounds in the default mode: halves go to the even neighbour.
  DisplayBarByData(*speedBar, *speedTxt, std::nearbyint(characterStatus.Speed), true);
}

void FighterStatusUI::DisplayBarByData(engine::Image& barImg, engine::Text& valueTxt, float playerStatusVal,
                                       bool displayPercent) {
  engine::Color color;
  engine::TryParseHtmlColor(playerStatusVal < BarColorChangeValue ? "#FFCB2B" : "#76FF2B", color);
  barImg.set_color(color);
  barImg.set_fillAmount(playerStatusVal / BarFullValue);
  valueTxt.set_text(std::to_string(static_cast<long long>(playerStatusVal)) + (displayPercent ? "%" : ""));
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

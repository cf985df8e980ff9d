#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"

namespace Gameplay::Character::Player {
class CharacterStatus;
}

namespace UI::Screen::AnimalMix {

// The lobby's stat panel: the player's health, attack and speed as bars with their numbers.
class FighterStatusUI : public UI::UIBase {
 public:
  // Below this a bar is yellow, from it green; a bar is full at BarFullValue.
  static constexpr int BarColorChangeValue = 200;
  static constexpr int BarFullValue = 300;

  engine::Ref<engine::Image> hpBar;
  engine::Ref<engine::Image> attackBar;
  engine::Ref<engine::Image> speedBar;
  engine::Ref<engine::Text> hpTxt;
  engine::Ref<engine::Text> attackTxt;
  engine::Ref<engine::Text> speedTxt;

  // Health and attack as they are; speed rounded half to even, with a percent sign.
  void UpdatePlayerStatus(const Gameplay::Character::Player::CharacterStatus& characterStatus);
  void DisplayBarByData(engine::Image& barImg, engine::Text& valueTxt, float playerStatusVal, bool displayPercent);
  // The colour of an HTML colour code; all components zero when the text does not parse.
  static engine::Color GetColorByHexCode(const std::string& hexCode);

 protected:
  // Each time the panel is shown: the player's status recomputed from the profile, then shown.
  void EnableFunc() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Screen::AnimalMix

#pragma once

#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Gameplay::Character::Player {
class CharacterLevelController;
}

namespace UI::Screen::InFight {

// The player's in-fight level bar: the fraction of the way from the level reached to the next.
// Every change fills linearly over DropHpTime; a level-up fills to full, empties, writes the new
// level and fills to the new fraction. The level text changes only at the end of a fill.
class InGameLevelBar : public engine::Component {
 public:
  static constexpr float DropHpTime = 0.3f;

  engine::Ref<engine::Image> progressImage;
  engine::Ref<engine::Text> levelTxt;
  engine::Tween animationTween;
  float progress = 0.0f;
  // What is still to fill after the bar has filled up and emptied.
  float excessProgressAmount = 0.0f;
  // The player's level controller, taken from the player's fighter on first use and again once
  // the one held is gone with its fight.
  engine::Ref<Gameplay::Character::Player::CharacterLevelController> lvController;

  // A direct call despite its name: refreshes the bar from the player's experience. At the last
  // level the bar shows full.
  void OnUpdateLevelInGameBarSignal();
  void SetProgress(float currentProgress);
  // The completion of every fill, despite its name.
  void UpdateHealthTxtOnComplete();
  void UpdateLevelTxt();

 protected:
  // Every fight starts with an empty bar at level 1.
  void OnEnable() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  engine::Tween FillTo(float target);
};

}  // namespace UI::Screen::InFight

#include "game/ui/fight/in_game_level_bar.h"

#include <string>

#include "engine/tween/tweens.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/status/character_level_controller.h"

namespace UI::Screen::InFight {

void InGameLevelBar::OnEnable() {
  progressImage->set_fillAmount(0.0f);
  levelTxt->set_text("Level 1");
  progress = 0.0f;
  excessProgressAmount = 0.0f;
}

void InGameLevelBar::OnUpdateLevelInGameBarSignal() {
  if (!lvController) {
    auto player = Gameplay::Character::Player::Player::Instance();
    if (!player) return;
    lvController = player->characterLevelController;
  }
  const int span = lvController->ExpNeed() - lvController->PreNeedExp();
  // At the last level the span is zero: full, not a division by zero.
  SetProgress(span == 0 ? 1.0f
                        : static_cast<float>(lvController->Exp - lvController->PreNeedExp()) /
                              static_cast<float>(span));
}

void InGameLevelBar::SetProgress(float currentProgress) {
  const float old = progress;
  progress = currentProgress;
  if (currentProgress < old) {
    // A level-up: fill up first; the rest follows from the completion. Not kept, and it does not
    // stop a running fill.
    excessProgressAmount = currentProgress;
    FillTo(1.0f);
    return;
  }
  float target = currentProgress;
  if (currentProgress > 1.0f) {
    excessProgressAmount = currentProgress - 1.0f;
    target = 1.0f;
    progress = 1.0f;
  }
  animationTween.Kill();
  animationTween = FillTo(target);
}

engine::Tween InGameLevelBar::FillTo(float target) {
  const auto image = progressImage;
  return engine::TweenTo([image] { return image->fillAmount(); }, [image](float fill) { image->set_fillAmount(fill); },
                         target, DropHpTime, Self())
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] { UpdateHealthTxtOnComplete(); });
}

void InGameLevelBar::UpdateHealthTxtOnComplete() {
  if (lvController && lvController->Exp >= lvController->ExpNeed()) {
    // The last level: the bar stays full and shows that level's number.
    UpdateLevelTxt();
    return;
  }
  if (progressImage->fillAmount() == 1.0f) progressImage->set_fillAmount(0.0f);
  UpdateLevelTxt();
  if (excessProgressAmount > 0.0f) {
    const float rest = excessProgressAmount;
    progress = rest;
    excessProgressAmount = 0.0f;
    SetProgress(rest);
  }
}

void InGameLevelBar::UpdateLevelTxt() {
  if (lvController) levelTxt->set_text("Level " + std::to_string(lvController->CurrentLevel()));
}

void InGameLevelBar::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(progressImage);
  map.Remap(levelTxt);
}

}  // namespace UI::Screen::InFight

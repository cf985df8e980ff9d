/*
 * Shows a fighter's health as a bar fill and a number, both driven by one tween. SetProgress
 * stores the final values at once and starts the tween; each step derives the number from the
 * fill, and the end writes the stored health.
 */
#include "game/ui/fight/health_bar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/tween/tweens.h"

namespace UI::HealthBar {

namespace {

// Under the default rounding mode 2.5 gives "2" and 3.5 gives "4".
std::string Whole(float value) { return std::to_string(static_cast<long long>(std::nearbyint(value))); }

}  // namespace

// animationTween is left out on purpose: its callbacks hold the source bar's own pointer, so a
// copy has to start its own tween.
HealthBar::HealthBar(const HealthBar& other)
    : engine::Component(other),
      followAnchor(other.followAnchor),
      progressImage(other.progressImage),
      healthTxt(other.healthTxt),
      levelTxt(other.levelTxt),
      currentHealth(other.currentHealth),
      maxHealth(other.maxHealth),
      progress(other.progress) {}

void HealthBar::SetProgress(float lostHp, float maxHp, int level) {
  levelTxt->set_text("Lv ." + std::to_string(level));
  currentHealth = maxHp - lostHp;
  maxHealth = maxHp;
  // Losing 40 of 100 gives 0.6, and a loss above the maximum stops at 0. maxHp has to be above 0
  // for the division.
  const float target = std::clamp((maxHp - lostHp) / maxHp, 0.0f, 1.0f);
  progress = target;
  // Two tweens must not write the same fill; the new one reads the fill as it stands through its
  // getter.
  if (animationTween) animationTween->Kill();
  const auto image = progressImage;
  animationTween = engine::TweenTo([image] { return image->fillAmount(); },
                                   [image](float fill) { image->set_fillAmount(fill); }, target, DropHpTime,
                                   Self<HealthBar>())
                       .SetEase(engine::Ease::Linear)
                       .OnUpdate([this] { UpdateHealthTxtOnProgress(); })
                       .OnComplete([this] { UpdateHealthTxtOnComplete(); });
}

void HealthBar::UpdateHealthTxt(float current, float max) { healthTxt->set_text(Whole(current) + "/" + Whole(max)); }

void HealthBar::UpdateHealthTxtOnProgress() { UpdateHealthTxt(progressImage->fillAmount() * maxHealth, maxHealth); }

void HealthBar::UpdateHealthTxtOnComplete() { UpdateHealthTxt(currentHealth, maxHealth); }

void HealthBar::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(followAnchor);
  map.Remap(progressImage);
  map.Remap(healthTxt);
  map.Remap(levelTxt);
}

}  // namespace UI::HealthBar

#include "game/ui/fight/health_bar.h"

#include <algorithm>
#include <string>

namespace UI::HealthBar {

void HealthBar::SetProgress(float lostHp, float maxHp, int level) {
  levelTxt->set_text("Lv ." + std::to_string(level));
  currentHealth = maxHp - lostHp;
  maxHealth = maxHp;
  progress = std::clamp((maxHp - lostHp) / maxHp, 0.0f, 1.0f);
}

void HealthBar::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(followAnchor);
  map.Remap(levelTxt);
}

}  // namespace UI::HealthBar

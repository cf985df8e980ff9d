#pragma once

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace UI::HealthBar {

// A fighter's health bar. This holds the state a bar update records; the filled image, its
// tween and the counting health text come with the health-bar screen.
class HealthBar : public engine::Component {
 public:
  // The world point the bar follows; the fighter's floating numbers appear there too.
  engine::Ref<engine::Transform> followAnchor;
  engine::Ref<engine::Text> levelTxt;
  float currentHealth = -1.0f;
  float maxHealth = -1.0f;
  float progress = -1.0f;

  void SetProgress(float lostHp, float maxHp, int level);
  engine::Ref<engine::Transform> GetFollowAnchor() const { return followAnchor; }

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::HealthBar

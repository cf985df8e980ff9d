#pragma once

#include <optional>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace UI::HealthBar {

// A fighter's health bar: a filled image, the in-fight level ("Lv .3") and the health as
// current over maximum ("60/100"). The fill moves to each new value over 0.6 s while the number
// counts along with it.
class HealthBar : public engine::Component {
 public:
  // Seconds of every fill tween.
  static constexpr float DropHpTime = 0.6f;

  // The world point the bar follows; the fighter's floating numbers appear there too.
  engine::Ref<engine::Transform> followAnchor;
  engine::Ref<engine::Image> progressImage;
  engine::Ref<engine::Text> healthTxt;
  engine::Ref<engine::Text> levelTxt;
  std::optional<engine::Tween> animationTween;
  float currentHealth = -1.0f;
  float maxHealth = -1.0f;
  float progress = -1.0f;

  HealthBar() = default;
  // A copy has no running tween.
  HealthBar(const HealthBar& other);

  // The fighter's health lost, its maximum and its in-fight level.
  void SetProgress(float lostHp, float maxHp, int level);
  // "{current}/{max}", the current health rounded half to even.
  void UpdateHealthTxt(float current, float max);
  void UpdateHealthTxtOnProgress();
  void UpdateHealthTxtOnComplete();
  engine::Ref<engine::Transform> GetFollowAnchor() const { return followAnchor; }

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::HealthBar

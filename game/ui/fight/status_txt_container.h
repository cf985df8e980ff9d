#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace UI::TextDisplay {

// The kill-streak banners of the player's kills: the second kill of a spree shows banner 0, the
// third banner 1, and every kill past the last banner shows the last one again. A spree ends 30 s
// after its last banner, or when the container is hidden.
class StatusTxtContainer : public engine::Component {
 public:
  static constexpr int SpreeWindowSeconds = 30;

  // In order of streak length.
  std::vector<engine::Ref<engine::RectTransform>> killStatus;
  // Kills of the current spree; never more than one past the banner count.
  int killCount = 0;
  engine::Tween stopKillingSpreeTween;

  void DisplayKillStatusTxt();
  void StopKillingSpree() { killCount = 0; }
  void DisableAllChild();

 protected:
  void OnDisable() override { killCount = 0; }
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(killStatus); }

 private:
  engine::Routine ShowAtEndOfFrame(engine::Ref<engine::RectTransform> banner);
};

}  // namespace UI::TextDisplay

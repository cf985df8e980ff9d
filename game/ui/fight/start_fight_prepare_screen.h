#pragma once

#include <glm/vec3.hpp>

#include "game/core/ui_base.h"
#include "game/ui/fight/floating_txt_container.h"

namespace UI::Screen::TextDisplay {

// The text layer over the fight. This holds the floating damage and heal numbers; the countdown,
// the time-out and the kill-streak banners come with the fight-start flow.
class StartFightPrepareScreen : public UI::UIBase {
 public:
  engine::Ref<DamageTxtContainer> damageTxtContainer;
  engine::Ref<HealthTxtContainer> healthTxtContainer;

  void DisplayDamageTxt(const glm::vec3& txtPos, int damageVal) {
    damageTxtContainer->DisplayDamageTxt(txtPos, damageVal);
  }
  void DisplayHealthTxt(const glm::vec3& txtPos, int healthVal) {
    healthTxtContainer->DisplayHealthTxt(txtPos, healthVal);
  }

 protected:
  void EnableFunc() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Screen::TextDisplay

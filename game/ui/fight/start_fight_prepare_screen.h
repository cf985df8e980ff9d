#pragma once

#include <any>

#include <glm/vec3.hpp>

#include "engine/ui/text.h"
#include "game/core/ui_base.h"
#include "game/ui/fight/floating_txt_container.h"
#include "game/ui/fight/status_txt_container.h"

namespace UI::Screen::TextDisplay {

// The text layer over the fight: the "READY?" / "GO" countdown that sends "StartFightSignal",
// "TIME OUT!" and the victory 4 s later, and the floating damage and heal numbers and kill-streak
// banners the fighters ask for. The fight clock opens and closes it with the in-fight screen.
class StartFightPrepareScreen : public UI::UIBase {
 public:
  // The large centre text; its scale is tweened.
  engine::Ref<engine::Text> instructTxt;
  engine::Ref<DamageTxtContainer> damageTxtContainer;
  engine::Ref<HealthTxtContainer> healthTxtContainer;
  engine::Ref<UI::TextDisplay::StatusTxtContainer> statusTxtContainer;

  void DisplayDamageTxt(const glm::vec3& txtPos, int damageVal) {
    damageTxtContainer->DisplayDamageTxt(txtPos, damageVal);
  }
  void DisplayHealthTxt(const glm::vec3& txtPos, int healthVal) {
    healthTxtContainer->DisplayHealthTxt(txtPos, healthVal);
  }
  // On each kill by the player's fighter.
  void DisplayKillStatusTxt() { statusTxtContainer->DisplayKillStatusTxt(); }

  // "PrepareFightSignal": starts the countdown.
  void WaitToStartFight(const std::any& data);
  void OnReadyComplete();
  void FireStartFightSignal();
  // Called by the fight clock when it runs out.
  void DisplayTimeOutTxt();

  // Closed while the revive screen has stopped the game's clock: an outro would never end.
  bool ClosesWithoutOutro() const override { return true; }

 protected:
  void Awake() override;
  void EnableFunc() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  engine::Routine CountDown();
  engine::Routine TimeOut();
  engine::Tween ScaleInstruction(float scale, double seconds);
};

}  // namespace UI::Screen::TextDisplay

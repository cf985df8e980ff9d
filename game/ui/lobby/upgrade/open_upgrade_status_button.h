#pragma once

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "game/ui/lobby/upgrade/upgrade_health_button.h"

namespace UI::Popup::UpgradeStatus {

// The home screen's upgrade button: opens the upgrade popup over the home screen, and shows a dot
// while some stat's next level is for sale and payable (checked each time it is enabled).
class OpenUpgradeStatusButton : public engine::Component {
 public:
  engine::Ref<engine::Button> openBtn;
  engine::Ref<UpgradeButton::UpgradeHealthButton> upgradeHealthButton;
  engine::Ref<UpgradeButton::UpgradeHealthButton> upgradeDamageButton;
  engine::Ref<UpgradeButton::UpgradeHealthButton> upgradeSpeedButton;
  engine::Ref<engine::GameObject> notiIconObj;

  void CheckIfShowNoti();
  void OnOpenBtn();

 protected:
  void Awake() override;
  void OnEnable() override { CheckIfShowNoti(); }
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Popup::UpgradeStatus

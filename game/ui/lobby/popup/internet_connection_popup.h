#pragma once

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "game/core/ui_base.h"

namespace UI::Popup {

// Stays up until the network is reachable again: either button retries, and closes the popup
// only when the device can reach the network.
class InternetConnectionPopup : public UI::UIBase {
 public:
  engine::Ref<engine::Button> reloadBtn;
  engine::Ref<engine::Button> closeBtn;

  void LoadingInternet();

 protected:
  void Start() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Popup

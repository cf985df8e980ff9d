#pragma once

#include "engine/core/engine.h"
#include "game/ui/lobby/popup/internet_connection_popup.h"
#include "game/ui/lobby/popup/rate_us_popup.h"
#include "game/ui/lobby/popup/setting_popup.h"

namespace UI::Popup {

// The lobby's three popups built in code, each hidden under `parent`, for the screen registry:
// "SettingPopup" with its three switches (a button each, with its on and off pictures) and a close
// button; "RateUsPopup" with five stars, rate and not-now buttons; "InternetConnectionPopup" with
// its retry and close buttons.
struct PopupTemplates {
  static engine::Ref<Setting::SettingPopup> BuildSettingPopup(const engine::Ref<engine::Transform>& parent);
  static engine::Ref<RateUsPopup> BuildRateUsPopup(const engine::Ref<engine::Transform>& parent);
  static engine::Ref<InternetConnectionPopup> BuildInternetConnectionPopup(
      const engine::Ref<engine::Transform>& parent);
};

}  // namespace UI::Popup

/*
 * Both buttons run the same connection check; a tap while offline changes nothing, so the player
 * can tap again until a check succeeds.
 */
#include "game/ui/lobby/popup/internet_connection_popup.h"

#include "game/core/check_connection_helper.h"
#include "game/ui/lobby/popup/bind_click.h"

namespace UI::Popup {

void InternetConnectionPopup::Start() {
  BindClick(reloadBtn, *this, [this] { LoadingInternet(); });
  BindClick(closeBtn, *this, [this] { LoadingInternet(); });
}

void InternetConnectionPopup::LoadingInternet() {
  if (ProjectUtils::CheckConnectionHelper::GetIsConnected()) owner().SetActive(false);
}

// A reference field added to the popup needs its own line here.
void InternetConnectionPopup::RemapReferences(const engine::ReferenceMap& map) {
  UIBase::RemapReferences(map);
  map.Remap(reloadBtn);
  map.Remap(closeBtn);
}

}  // namespace UI::Popup

/*
 * Keeps a star rating and acts on it when the popup is closed. A tapped star sets the rating and
 * repaints the row; the rate button may open the store page first, and both buttons end in the
 * same closing step. Star indexes count from 0, ratings from 1.
 */
#include "game/ui/lobby/popup/rate_us_popup.h"

#include <cstdio>

#include "game/core/check_connection_helper.h"
#include "game/ui/lobby/popup/bind_click.h"
#include "platform/url/application.h"

namespace UI::Popup {

namespace {

// The rating the popup opens with; the stars before it are lit.
constexpr int kDefaultRating = 4;

// Compares ASCII ranges directly, so the answer does not depend on the locale.
bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

void RateUsPopup::Start() {
  BindClick(rateBtn, *this, [this] { OnRate(); });
  BindClick(notNowBtn, *this, [this] { OnNotNow(); });
  for (std::size_t i = 0; i < starListBtn.size(); ++i) {
    // The stars after the default rating keep the picture of the scene.
    if (i < static_cast<std::size_t>(kDefaultRating) && i < starListImg.size() && starListImg[i]) {
      starListImg[i]->set_sprite(starActiveSpt);
    }
    BindClick(starListBtn[i], *this, [this, i] { SetRateStar(static_cast<int>(i)); });
  }
  // Lets the rate button work before any star has been tapped.
  rateStar = kDefaultRating;
}

// Tapping index 2 gives a rating of 3, lights indexes 0 to 2 and unlights 3 and 4.
void RateUsPopup::SetRateStar(int amount) {
  rateStar = amount + 1;
  for (std::size_t i = 0; i < starListImg.size(); ++i) {
    if (starListImg[i]) starListImg[i]->set_sprite(static_cast<int>(i) <= amount ? starActiveSpt : starDeActiveSpt);
  }
}

void RateUsPopup::OnRate() {
  // The rating is tested first, so a rating of 3 closes the popup without running the connection
  // check.
  if (rateStar >= kDefaultRating && rateStar <= MaxRateStar &&
      ProjectUtils::CheckConnectionHelper::CheckIfOpenConnectionPopup()) Rate();
  CloseCurrentPopupAndOpenWinPopup();
}

void RateUsPopup::Rate() { platform::Application::OpenURL(StorePageUrl(platform::Application::Identifier())); }

void RateUsPopup::OnNotNow() { CloseCurrentPopupAndOpenWinPopup(); }

void RateUsPopup::CloseCurrentPopupAndOpenWinPopup() {
  // Runs while the popup is still active, and stays set for the next close.
  if (CallBack) CallBack();
  owner().SetActive(false);
}

std::string RateUsPopup::StorePageUrl(const std::string& identifier) {
  std::string url = StoreListingAddress;
  for (const char ch : identifier) {
    // A plain char may be negative, which would print as more than two hex digits.
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      url += ch;
    } else {
      // Holds the percent sign, two digits and the terminator: a space becomes %20.
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      url += escaped;
    }
  }
  return url;
}

void RateUsPopup::RemapReferences(const engine::ReferenceMap& map) {
  UIBase::RemapReferences(map);
  map.Remap(rateBtn);
  map.Remap(notNowBtn);
  map.Remap(starListImg);
  map.Remap(starListBtn);
}

}  // namespace UI::Popup

/*
 * Polls reachability on a repeating timer and sets an overlay to match. Awake settles which object
 * is the overlay before Start begins the timer.
 */
#include "game/core/internet_handler.h"

#include "game/core/check_connection_helper.h"

namespace {

constexpr double kCheckPeriodSeconds = 1.0;

}  // namespace

// The timer is left out of the copy because its callback holds the original component's this
// pointer.
InternetHandler::InternetHandler(const InternetHandler& other)
    : engine::Component(other), internetNotAvailableCanvas(other.internetNotAvailableCanvas) {}

void InternetHandler::RemapReferences(const engine::ReferenceMap& map) { map.Remap(internetNotAvailableCanvas); }

void InternetHandler::Awake() {
  // A reference that is already set wins; with no child either, it stays empty and the show call
  // does nothing.
  if (!internetNotAvailableCanvas && transform().childCount() > 0) {
    internetNotAvailableCanvas = transform().GetChild(0)->gameObject();
  }
  engine::DontDestroyOnLoad(gameObject());
}

void InternetHandler::InitializeInternetCheck() {
  internetObservable.Start(kCheckPeriodSeconds,
                           [this] { ShowInternetNotAvailableCanvas(!isInternetAvailable()); });
}

void InternetHandler::ShowInternetNotAvailableCanvas(bool state) {
  if (internetNotAvailableCanvas) internetNotAvailableCanvas->SetActive(state);
}

bool InternetHandler::isInternetAvailable() const { return ProjectUtils::CheckConnectionHelper::IsConnected(); }

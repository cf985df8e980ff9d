/*
 * Holds one screen orientation for the process, portrait at first, and lets
 * ScopedScreenOrientation replace it for a time.
 */
#include "platform/screen/screen_orientation.h"

namespace platform {

namespace {
ScreenOrientation& CurrentOrientation() {
  static ScreenOrientation orientation = ScreenOrientation::Portrait;
  return orientation;
}
}  // namespace

ScreenOrientation ScreenState::Orientation() { return CurrentOrientation(); }

void ScreenState::SetOrientation(ScreenOrientation orientation) { CurrentOrientation() = orientation; }

bool ScreenState::IsPortrait() {
  // Upside down counts as portrait too, so callers that compare with Portrait alone would miss it.
  return Orientation() == ScreenOrientation::Portrait || Orientation() == ScreenOrientation::PortraitUpsideDown;
}

ScopedScreenOrientation::ScopedScreenOrientation(ScreenOrientation orientation)
    : previous_(ScreenState::Orientation()) {
  ScreenState::SetOrientation(orientation);
}

ScopedScreenOrientation::~ScopedScreenOrientation() { ScreenState::SetOrientation(previous_); }

}  // namespace platform

#pragma once

namespace platform {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The orientation of the device's screen: portrait (the game's only layout) unless the app or a
// test sets another.
class ScreenState {
 public:
  static ScreenOrientation Orientation();
  static void SetOrientation(ScreenOrientation orientation);
  static bool IsPortrait();
};

// Makes an orientation current for its lifetime (tests), then puts the previous one back.
class ScopedScreenOrientation {
 public:
  explicit ScopedScreenOrientation(ScreenOrientation orientation);
  ~ScopedScreenOrientation();
  ScopedScreenOrientation(const ScopedScreenOrientation&) = delete;
  ScopedScreenOrientation& operator=(const ScopedScreenOrientation&) = delete;

 private:
  ScreenOrientation previous_;
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <vector>

#include "platform/vibrator/java_bridge.h"

namespace Utils {

// Drives the phone's vibrator through the native bridge: a one-shot effect from API level 26
// on, the plain timed vibration below it. Off a phone nothing vibrates.
class Vibration {
 public:
  static inline platform::JavaClass playerActivityClass;  // the engine's activity class
  static inline platform::JavaClass VibrationEffect;      // only from API level 26
  static inline platform::JavaObject CurrentActivity;
  static inline platform::JavaObject Vibrator;
  static inline platform::JavaObject Context;
  static inline bool IsInitialized = false;

  // Takes the handles once; later calls do nothing.
  static void Initialize();
  // On Android the API level: the two characters after the first "API-" of the operating
  // system's text (0 when they are no number); elsewhere 0.
  static int AndroidVersion();

  // A vibration asked for before Initialize does nothing.
  static void Vibrate(std::int64_t milliseconds);
  static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
  static bool HasVibrator();
  static void Pop(int strong);
  static void Peek();
  static void Nope();
  static void Cancel();

  // Forgets every handle, as at process start (tests).
  static void Reset();
};

}  // namespace Utils

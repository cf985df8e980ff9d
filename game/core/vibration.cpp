/*
 * Vibrates a phone by calling Android's vibrator service through Java handles held in static
 * fields. Initialize must run first to fill them; until then, and off mobile platforms, requests
 * return without touching the bridge. Each request picks between the effect-based call and the
 * older direct one by API level.
 */
#include "game/core/vibration.h"

#include <cctype>
#include <string>

#include "platform/vibrator/device.h"

namespace Utils {

namespace {

constexpr int kFirstApiWithVibrationEffect = 26;
constexpr int kDefaultAmplitude = -1;

bool OnMobile() { return platform::Device::Current().isMobilePlatform(); }

// Vibrating needs the handles that Initialize takes.
bool Ready() { return OnMobile() && Vibration::IsInitialized; }

}  // namespace

void Vibration::Initialize() {
  if (IsInitialized) return;
  if (OnMobile()) {
    playerActivityClass = platform::JavaClass(platform::JavaBridge::kPlayerActivityClass);
    CurrentActivity = playerActivityClass.GetStatic<platform::JavaObject>("currentActivity");
    Vibrator = CurrentActivity.Call<platform::JavaObject>("getSystemService", std::string("vibrator"));
    Context = CurrentActivity.Call<platform::JavaObject>("getApplicationContext");
    // Android has the VibrationEffect class only from API 26, so it is looked up only there; the
    // Vibrate overloads test the same level before using it.
    if (AndroidVersion() >= kFirstApiWithVibrationEffect) {
      VibrationEffect = platform::JavaClass("android.os.VibrationEffect");
    }
  }
  // Set off mobile too, which is why Ready checks the platform as well as this flag.
  IsInitialized = true;
}

int Vibration::AndroidVersion() {
  const platform::DeviceInfo& device = platform::Device::Current();
  if (!device.isAndroid()) return 0;
  const std::size_t at = device.operatingSystem.find("API-");
  if (at == std::string::npos) return 0;
  // "API-33" gives 33. Text ending right after "API-" gives an empty string and so level 0, which
  // selects the older vibration call.
  const std::string digits = device.operatingSystem.substr(at + 4, 2);
  int level = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    level = level * 10 + (c - '0');
  }
  return level;
}

void Vibration::Vibrate(std::int64_t milliseconds) {
  if (!Ready()) return;
  if (AndroidVersion() >= kFirstApiWithVibrationEffect) {
    auto effect = VibrationEffect.CallStatic<platform::JavaObject>("createOneShot", milliseconds, kDefaultAmplitude);
    Vibrator.Call("vibrate", effect);
  } else {
    Vibrator.Call("vibrate", milliseconds);
  }
}

// The pattern alternates waiting and vibrating times in milliseconds, starting with a wait; repeat
// is the index to loop from, or -1 to play it once.
void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
  if (!Ready()) return;
  if (AndroidVersion() >= kFirstApiWithVibrationEffect) {
    auto effect = VibrationEffect.CallStatic<platform::JavaObject>("createWaveform", pattern, repeat);
    Vibrator.Call("vibrate", effect);
  } else {
    Vibrator.Call("vibrate", pattern, repeat);
  }
}

bool Vibration::HasVibrator() {
  if (!Ready()) return false;
  // Takes the service name from Android's own constant and asks through the application context,
  // not the Vibrator handle.
  platform::JavaClass contextClass("android.content.Context");
  const auto service = contextClass.GetStatic<std::string>("VIBRATOR_SERVICE");
  return Context.Call<platform::JavaObject>("getSystemService", service).Call<bool>("hasVibrator");
}

// Despite its name, strong is a duration in milliseconds.
void Vibration::Pop(int strong) { Vibrate(static_cast<std::int64_t>(strong)); }

void Vibration::Peek() { Vibrate(std::int64_t{100}); }

// No initial wait, then 50 ms on, 50 ms off and 50 ms on, played once.
void Vibration::Nope() { Vibrate({0, 50, 50, 50}, -1); }

void Vibration::Cancel() {
  if (Ready()) Vibrator.Call("cancel");
}

void Vibration::Reset() {
  playerActivityClass = {};
  VibrationEffect = {};
  CurrentActivity = {};
  Vibrator = {};
  Context = {};
  // Clearing the flag lets Initialize take the handles again.
  IsInitialized = false;
}

}  // namespace Utils

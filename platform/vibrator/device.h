#pragma once

#include <string>

namespace platform {

enum class DevicePlatform { Desktop, Android, IPhone };

// What the app runs on, as the engine reports it: the platform and the operating system's text
// (on Android, for example, "Android OS 8.0.0 / API-26 (OPR6/4398431)").
struct DeviceInfo {
  DevicePlatform platform = DevicePlatform::Desktop;
  std::string operatingSystem = "Linux";
  // The phone side of the native bridge (java_bridge.h) answers by these.
  int apiLevel = 0;
  bool hasVibrator = false;

  bool isMobilePlatform() const { return platform != DevicePlatform::Desktop; }
  bool isAndroid() const { return platform == DevicePlatform::Android; }

  static DeviceInfo Android(int apiLevel, bool withVibrator = true);
};

// The device of this process: a desktop unless the app or a test says otherwise.
class Device {
 public:
  static const DeviceInfo& Current();
  static void Set(DeviceInfo info);
};

// Makes a device current for its lifetime (tests), then puts the previous one back.
class ScopedDevice {
 public:
  explicit ScopedDevice(DeviceInfo info);
  ~ScopedDevice();
  ScopedDevice(const ScopedDevice&) = delete;
  ScopedDevice& operator=(const ScopedDevice&) = delete;

 private:
  DeviceInfo previous_;
};

}  // namespace platform

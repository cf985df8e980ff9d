/*
 * Holds the process's current device description, a desktop by default, and builds Android ones to
 * pass to Device::Set or ScopedDevice.
 */
#include "platform/vibrator/device.h"

#include <utility>

namespace platform {

namespace {

DeviceInfo& CurrentSlot() {
  static DeviceInfo device;
  return device;
}

}  // namespace

DeviceInfo DeviceInfo::Android(int apiLevel, bool withVibrator) {
  DeviceInfo info;
  info.platform = DevicePlatform::Android;
  // The text and the number come from one argument, so they agree: 26 gives "API-26" and 26.
  info.operatingSystem = "Android OS / API-" + std::to_string(apiLevel) + " (stand-in)";
  info.apiLevel = apiLevel;
  info.hasVibrator = withVibrator;
  return info;
}

const DeviceInfo& Device::Current() { return CurrentSlot(); }

// Overwrites the slot in place, so a reference taken from Current earlier shows the new device.
void Device::Set(DeviceInfo info) { CurrentSlot() = std::move(info); }

ScopedDevice::ScopedDevice(DeviceInfo info) : previous_(Device::Current()) { Device::Set(std::move(info)); }

ScopedDevice::~ScopedDevice() { Device::Set(std::move(previous_)); }

}  // namespace platform

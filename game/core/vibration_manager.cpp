/*
 * Prepares the vibrator at start and passes on vibration requests that the player's settings and
 * the platform allow.
 */
#include "game/core/vibration_manager.h"

#include "game/core/vibration.h"
#include "game/data/user_local_data.h"
#include "platform/vibrator/device.h"

namespace Manager {

void VibrationManager::Start() { Utils::Vibration::Initialize(); }

void VibrationManager::Vibrating(int strong) {
  // True means vibration is switched off.
  if (Data::UserLocalData::Instance().SettingData.IsVibrationInActivate) return;
  if (!platform::Device::Current().isMobilePlatform()) return;
  Utils::Vibration::Vibrate(strong);
}

}  // namespace Manager

/*
 * Holds the sound, music and vibration switches as a plain record that can be compared and stored
 * as JSON.
 */
#pragma once

#include "engine/storage/json_record.h"

namespace Data {

// The player's switches; true means switched off.
struct GameSettingData {
  bool IsSoundNotActive = false;
  bool IsMusicNotActive = false;
  bool IsVibrationInActivate = false;

  friend bool operator==(const GameSettingData&, const GameSettingData&) = default;

  // The quoted names are the keys in the stored text; after a rename, values saved under the old
  // key are not found.
  static constexpr auto kFields = engine::json::Fields(
      engine::json::Field("IsSoundNotActive", &GameSettingData::IsSoundNotActive),
      engine::json::Field("IsMusicNotActive", &GameSettingData::IsMusicNotActive),
      engine::json::Field("IsVibrationInActivate", &GameSettingData::IsVibrationInActivate));
};

}  // namespace Data

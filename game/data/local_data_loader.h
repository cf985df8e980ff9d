#pragma once

#include "engine/core/engine.h"

namespace Data {

// Loads the saved profile when created and writes it back whenever the app goes to the
// background or quits. Survives scene loads; belongs to the boot scene, which is loaded once (a
// second loader would load the stored profile over the live one).
class LocalDataLoader : public engine::Component {
 public:
  // The stored profile becomes the profile; without one the profile is made a first-run one.
  void LoadLocalData();
  static void SaveLocalData();

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

}  // namespace Data

#pragma once

#include "game/core/mono_singleton.h"

namespace Manager {

// Short vibrations for hits, unless the player switched vibration off or the game runs off a
// phone. Lives on the kept-alive screen root.
class VibrationManager : public Utils::Pattern::MonoSingleton<VibrationManager> {
 public:
  static constexpr const char* kFullTypeName = "Manager.VibrationManager";

  void Vibrating(int strong);

 protected:
  void Start() override;
};

}  // namespace Manager

#pragma once

#include "engine/core/engine.h"

// The boot scene's starter: 1.5 s after its start it loads the loading scene on top of the boot
// scene.
class Idle : public engine::Component {
 public:
  Idle();

  // Scheduled by name ("LoadLoading").
  void LoadLoading();

 protected:
  void Start() override;
};

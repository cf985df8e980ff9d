#pragma once

#include "engine/core/engine.h"

namespace Utils {

// Switches the engine's log output off at its start, whatever showLog holds.
class LogManager : public engine::Component {
 public:
  bool showLog = false;

 protected:
  void Start() override { engine::Log::SetEnabled(false); }
};

}  // namespace Utils

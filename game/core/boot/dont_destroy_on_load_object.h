#pragma once

#include "engine/core/engine.h"

namespace Utils {

// Keeps its object across scene loads.
class DontDestroyOnLoadObject : public engine::Component {
 protected:
  void Awake() override { engine::DontDestroyOnLoad(gameObject()); }
};

}  // namespace Utils

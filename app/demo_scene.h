#pragma once

#include "engine/core/runtime.h"

namespace app {

// The scene the arena command shows until the game's own scenes stand: objects whose
// components report their lifecycle, a routine and a delayed call.
void RegisterDemoScene(engine::Runtime& runtime, int buildIndex);

}  // namespace app

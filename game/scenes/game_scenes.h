#pragma once

#include "engine/core/runtime.h"

namespace Scenes {

// Registers the game's scenes by build index; loading scene 0 then starts the game.
void RegisterGameScenes(engine::Runtime& runtime);

}  // namespace Scenes

#pragma once

#include "engine/core/scene.h"

namespace Scenes {

// Scene 2, loaded again after every fight: the lobby's own start (atlases), the lobby camera and
// the display fighter. Its screens live on the kept-alive UI root, never here.
void BuildLobbyScene(engine::Scene& scene);

}  // namespace Scenes

#pragma once

#include "engine/core/scene.h"

namespace Scenes {

// Scene 1, loaded once on top of the boot scene: the loading camera, the loading bar and the boot
// sequence, and the kept-alive UI root with every screen and popup.
void BuildLoadingScene(engine::Scene& scene);

}  // namespace Scenes

#pragma once

#include "engine/core/scene.h"

namespace Scenes {

// Scene 0, loaded once: the starter, the profile loader, the table loader, the connectivity
// watch with its overlay, and the services object (ad manager over the mediation SDK with the
// shipped ad configuration, analytics, attribution). The loader, the watch and the services keep
// themselves across scene loads.
void BuildBootScene(engine::Scene& scene);

}  // namespace Scenes

#pragma once

#include "engine/core/runtime.h"

namespace Data {

// A scene for the arena command: it loads the real tables and the saved profile, prepares the
// atlases, starts the audio and, once everything is in, prints what it loaded, plays a sound by
// name and pays a first place's fight reward into the profile, which the profile loader saves
// when the app quits. Needs a settings store installed before the scene loads.
void RegisterDataDemoScene(engine::Runtime& runtime, int index);

}  // namespace Data

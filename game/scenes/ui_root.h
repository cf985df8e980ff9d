#pragma once

#include "engine/core/engine.h"

namespace Scenes {

// The one UI root of the game, kept across scene loads: the screen registry with every screen and
// popup under it (each inactive unless it must be alive), the audio and vibration managers and
// the button sounds. Built once, by the loading scene.
engine::Ref<engine::GameObject> BuildUIRoot();

}  // namespace Scenes

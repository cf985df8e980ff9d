#pragma once

#include "engine/core/runtime.h"

namespace app {

// A small arena showing the engine's world at work: a crate falling on a floor and pushed, a
// navigation agent walking around a wall through a trigger gate, and an animator playing an
// attack with its two events when the agent arrives.
void RegisterWorldDemoScene(engine::Runtime& runtime, int buildIndex);

}  // namespace app

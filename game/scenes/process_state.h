#pragma once

namespace Scenes {

// Puts the game's process-wide state back as a new process has it: a fresh profile, cache,
// atlases and signal hub, the game's generators made anew from the engine's on their next draw,
// the ad tuning defaults, no app-open block and no
// native vibration handles. A later game or test in the same process then
// starts from what an earlier one left behind in none of them.
void ResetProcessState();

}  // namespace Scenes

#pragma once

#include <ostream>

#include "app/frame_driver.h"
#include "app/options.h"
#include "engine/core/runtime.h"

namespace app {

// Runs the game from scene 0 on `runtime` (seeded, with its settings store installed) as a phone
// would, with the simulated ad networks, played by the autopilot for options.fights fights (or by
// a person in a window until they close it), frame by frame through `frames`, then quits the game
// (which saves the profile). Tells the account to `out`; returns the exit status:
// 0 after a normal quit, else 1 with a one-line reason on `err`.
int RunWholeGame(engine::Runtime& runtime, const Options& options, FrameDriver& frames, std::ostream& out,
                 std::ostream& err);

}  // namespace app

#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace app {

// Exit statuses of the arena command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // no assets, a settings file that cannot be used or saved
inline constexpr int kExitUsage = 2;   // a bad command line

// The arena command: parses the arguments that follow the program's name, finds the assets,
// opens the settings store, runs the scene, quits (saving the settings) and returns the exit
// status. The usage text goes to `out` when asked for, errors to `err`.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app

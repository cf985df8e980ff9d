#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
  std::optional<int> frames;
  std::optional<double> seconds;
  std::uint32_t seed = 1;
  std::string dataDir;  // empty: the user's data folder
  std::string scene = "data";
  bool help = false;
};

// Parses the command line; throws std::invalid_argument with a message on a bad argument.
Options ParseOptions(int argc, char** argv);
std::string UsageText();

}  // namespace app

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Options {
  std::optional<int> frames;
  std::optional<double> seconds;
  std::uint32_t seed = 1;
  std::string dataDir;  // empty: the user's data folder
  int fights = 3;
  std::string scene;  // empty: the whole game
  bool help = false;
  bool headless = false;   // no window even with a display
  bool autopilot = false;  // in a window, the autopilot plays and a person watches
};

// A command line the arena command does not take; the message says what is wrong.
class UsageError : public std::invalid_argument {
 public:
  explicit UsageError(const std::string& what) : std::invalid_argument(what) {}
};

// One option of the command line. An option is added by adding a row to OptionTable(): the
// parser and the usage text both read the table.
struct OptionSpec {
  std::string flag;       // "--frames"
  std::string shortFlag;  // "-h", or empty
  std::string value;      // what follows the flag ("N", "DIR"); empty for a switch
  std::string help;       // one line; the usage text puts it beside the flag
  // Sets the option from its value (empty for a switch); throws UsageError for a bad value.
  std::function<void(Options&, std::string_view value)> apply;
};

const std::vector<OptionSpec>& OptionTable();

// The longest run --seconds takes: a day of game time.
inline constexpr double kMostSeconds = 86400.0;

// Parses the arguments that follow the program's name; throws UsageError on a bad one.
Options ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app

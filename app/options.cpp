/*
 * Turns the command line into Options and writes the usage text, both from one table of rows.
 * ParseOptions finds the row for each flag, takes the next argument if the row names a value, and
 * lets the row's `apply` check and store it. Bad input leaves as a UsageError, so a caller never
 * receives half-filled options.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <string>

#include "app/scene_catalog.h"

namespace app {

namespace {

// The whole text must be a number that fits T. "12x" stops at the x and is refused, as are an
// empty text, a leading plus sign and, for an int, 5000000000.
template <class T>
T ParseNumber(std::string_view flag, std::string_view text) {
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw UsageError(std::string(flag) + " expects a number, got '" + std::string(text) + "'");
  }
  return value;
}

// Puts each scene on its own line; UsageText indents after these line breaks.
std::string SceneHelp() {
  std::string help = "one demo scene instead of the whole game:";
  for (const auto& entry : SceneCatalog()) help += "\n  " + entry.name + ": " + entry.description;
  return help;
}

std::vector<OptionSpec> BuildTable() {
  return {
      {"--help", "-h", "", "show this text", [](Options& options, std::string_view) { options.help = true; }},
      {"--headless", "", "", "no window, also on a desktop (without a display there is none anyway)",
       [](Options& options, std::string_view) { options.headless = true; }},
      {"--autopilot", "", "", "in a window, the autopilot plays and you watch",
       [](Options& options, std::string_view) { options.autopilot = true; }},
      {"--scene", "", "NAME", SceneHelp(),
       [](Options& options, std::string_view value) {
         // An unknown name is refused here, while the usage text can still be shown.
         if (FindScene(std::string(value)) == nullptr) {
           throw UsageError("unknown scene '" + std::string(value) + "'");
         }
         options.scene = std::string(value);
       }},
      {"--fights", "", "N", "fights the autopilot plays before it quits the game (default: 3)",
       [](Options& options, std::string_view value) {
         options.fights = ParseNumber<int>("--fights", value);
         if (options.fights < 0) throw UsageError("--fights must not be negative");
       }},
      {"--frames", "", "N", "run at most N frames (1/60 s each)",
       [](Options& options, std::string_view value) {
         options.frames = ParseNumber<int>("--frames", value);
         // Zero is allowed. The value is already stored when this throws, but the options being
         // filled are discarded with the exception.
         if (*options.frames < 0) throw UsageError("--frames must not be negative");
       }},
      {"--seconds", "", "S",
       "run at most S seconds (1/60 s frames; S up to " + std::to_string(static_cast<int>(kMostSeconds)) +
           "); a demo scene runs as long as it needs",
       [](Options& options, std::string_view value) {
         const double seconds = ParseNumber<double>("--seconds", value);
         // from_chars also reads "nan" and "inf", and NaN would slip past both range comparisons,
         // hence the isfinite test.
         if (!std::isfinite(seconds) || seconds <= 0.0 || seconds > kMostSeconds) {
           throw UsageError("--seconds expects a number of seconds above 0 and at most " +
                            std::to_string(static_cast<int>(kMostSeconds)) + ", got '" + std::string(value) + "'");
         }
         options.seconds = seconds;
       }},
      {"--seed", "", "N", "seed of the random generators",
       [](Options& options, std::string_view value) { options.seed = ParseNumber<std::uint32_t>("--seed", value); }},
      {"--data-dir", "", "DIR", "where the saved settings live (default: the user's data folder)",
       [](Options& options, std::string_view value) {
         // An empty dataDir stands for the default folder, so an empty value given explicitly is
         // refused rather than read as the default.
         if (value.empty()) throw UsageError("--data-dir expects a folder, got ''");
         options.dataDir = std::string(value);
       }},
  };
}

const OptionSpec* FindOption(std::string_view flag) {
  for (const OptionSpec& option : OptionTable()) {
    // Without the emptiness test, an empty argument would match the first row that has no short
    // flag. The returned pointer stays valid because the table is static.
    if (flag == option.flag || (!option.shortFlag.empty() && flag == option.shortFlag)) return &option;
  }
  return nullptr;
}

}  // namespace

const std::vector<OptionSpec>& OptionTable() {
  // Built on the first call and then shared, so the scene catalog is read for the help text only
  // once.
  static const std::vector<OptionSpec> table = BuildTable();
  return table;
}

std::string UsageText() {
  constexpr std::size_t kHelpColumn = 20;
  std::string usage = "usage: arena [options]\n  Without --scene: the whole game, played by a seeded autopilot.\n";
  for (const OptionSpec& option : OptionTable()) {
    std::string line = "  ";
    if (!option.shortFlag.empty()) line += option.shortFlag + ", ";
    line += option.flag;
    if (!option.value.empty()) line += " " + option.value;
    // "  -h, --help" is 12 characters long and gets 8 spaces to reach column 20; a line already
    // that long gets one space.
    line.append(line.size() < kHelpColumn ? kHelpColumn - line.size() : 1, ' ');
    for (const char c : option.help) {
      line += c;
      if (c == '\n') line.append(kHelpColumn, ' ');
    }
    usage += line + "\n";
  }
  return usage;
}

Options ParseOptions(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const OptionSpec* option = FindOption(args[i]);
    if (option == nullptr) throw UsageError("unknown argument '" + args[i] + "'");
    std::string_view value;
    if (!option->value.empty()) {
      if (i + 1 >= args.size()) throw UsageError(option->flag + " needs a value");
      // The next argument is taken whatever it looks like: in `--scene --help`, "--help" is the
      // scene's name. The advanced index keeps it from being parsed again as a flag.
      value = args[++i];
    }
    option->apply(options, value);
  }
  // Checked after the loop, so the order of the two flags does not matter.
  if (options.frames && options.seconds) throw UsageError("give --frames or --seconds, not both");
  return options;
}

}  // namespace app

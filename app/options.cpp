#include "app/options.h"

#include "app/scene_catalog.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace app {

namespace {

template <class T>
T ParseNumber(std::string_view flag, std::string_view text) {
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument(std::string(flag) + " expects a number, got '" + std::string(text) + "'");
  }
  return value;
}

}  // namespace

std::string UsageText() {
  std::string usage =
      "usage: arena [--scene NAME] [--frames N | --seconds S] [--seed N] [--data-dir DIR]\n"
      "  --scene NAME   the scene to run (default: data):\n";
  for (const auto& entry : SceneCatalog()) {
    usage += "                   " + entry.name + ": " + entry.description + "\n";
  }
  usage +=
      "  --frames N     run N frames (1/60 s each) and quit\n"
      "  --seconds S    run S seconds (1/60 s frames) and quit; default: as long as the scene needs\n"
      "  --seed N       seed of the random generators\n"
      "  --data-dir DIR where the saved settings live (default: the user's data folder)\n";
  return usage;
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view flag = argv[i];
    auto value = [&]() -> std::string_view {
      if (i + 1 >= argc) throw std::invalid_argument(std::string(flag) + " needs a value");
      return argv[++i];
    };
    if (flag == "--help" || flag == "-h") {
      options.help = true;
    } else if (flag == "--frames") {
      options.frames = ParseNumber<int>(flag, value());
      if (*options.frames < 0) throw std::invalid_argument("--frames must not be negative");
    } else if (flag == "--seconds") {
      options.seconds = ParseNumber<double>(flag, value());
      if (*options.seconds < 0) throw std::invalid_argument("--seconds must not be negative");
    } else if (flag == "--seed") {
      options.seed = ParseNumber<std::uint32_t>(flag, value());
    } else if (flag == "--scene") {
      options.scene = std::string(value());
      if (FindScene(options.scene) == nullptr) {
        throw std::invalid_argument("unknown scene '" + options.scene + "'");
      }
    } else if (flag == "--data-dir") {
      options.dataDir = std::string(value());
    } else {
      throw std::invalid_argument("unknown argument '" + std::string(flag) + "'");
    }
  }
  if (options.frames && options.seconds) throw std::invalid_argument("give --frames or --seconds, not both");
  return options;
}

}  // namespace app

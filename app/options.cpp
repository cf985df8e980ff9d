#include "app/options.h"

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

const char* UsageText() {
  return "usage: arena [--scene NAME] [--frames N | --seconds S] [--seed N] [--data-dir DIR]\n"
         "  --scene NAME   engine: lifecycle, routine, invoke, tween and a saved setting\n"
         "                 world: physics, a trigger, a navigation agent and an animator\n"
         "                 data (default): the game's tables, profile, atlases and sound\n"
         "                 fight: a scripted fight of the player's fighter against a sparring bot\n"
         "  --frames N     run N frames (1/60 s each) and quit\n"
         "  --seconds S    run S seconds (1/60 s frames) and quit\n"
         "  --seed N       seed of the random generators\n"
         "  --data-dir DIR where the saved settings live (default: the user's data folder)\n";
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
